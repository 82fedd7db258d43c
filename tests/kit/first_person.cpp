/*
 * Sets up small combat scenes and drives the first-person player through them by mouse and keys.
 * Holster(), BagPouch(), StrideTo() and PickUp() reach the player through Fighter(), which
 * dereferences the current instance, so a scene with a player must be loaded before they are
 * called.
 */
#include "kit/first_person.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/interaction/interactive_object.h"
#include "fps/core/items/inventory.h"
#include "scenes/combat/fps_scene.h"
#include "support/driver.h"
#include "support/fixture.h"

using namespace engine;
using Brackfell::Inventory;

namespace support {

void CreateSurvivor() { DestroyImmediately(Build("components: {DirectStart: {survivor: survival/player}}")); }

void EnterBareFight() {
  WriteContent("scenes/bare_fight.yaml", R"(
extends: fps/_scene
children:
  - {name: Floor, static: true, position: [0, -0.5, 0], components: {BoxCollider: {size: [200, 1, 200]}}}
)");
  LoadScene("bare_fight");
  StepSeconds(0.6F);
}

Ref<FPS_Scene> AddIdleController() {
  const auto object = Build("{name: Controller, active: false}");
  return object->AddComponent<FPS_Scene>();
}

Brackfell::Player& Fighter() { return *Brackfell::Player::Instance(); }

Brackfell::Items::ItemContainer& Holster() { return *Fighter().Inventory()->GetContainerWithName(Inventory::kHolster); }

Brackfell::Items::ItemContainer& BagPouch() { return *Fighter().Inventory()->BagContainer(); }

std::vector<std::string> NamesIn(const Brackfell::Items::ItemContainer& container) {
  std::vector<std::string> names;
  for (const auto slot : container.Slots()) names.push_back(slot->HasItem() ? slot->Item()->Name() : "");
  return names;
}

void StrideTo(Driver& game, Vec3 place, float reach) {
  // Aiming at the camera's own height keeps the view level during the walk.
  game.LookAt(Vec3(place.x, Fighter().Camera()->Position().y, place.z));
  const Vec3 heading = Normalized(Flat(place - Fighter().Position()));
  game.KeyDown(Key::W);
  // The heading is fixed at the start, so this is the distance left along it. With a reach of 0.3
  // the walk ends 0.2 m before the place, and also 1 m past it, where the product is -1.
  StepUntil([&] { return Dot(place - Fighter().Position(), heading) < reach; }, 40);
  game.KeyUp(Key::W);
  StepSeconds(0.5F);
}

void PickUp(Driver& game, const std::string& object_name, float seconds) {
  const auto pickup = Scene::FindObject(object_name);
  game.LookAt(pickup->Position());
  // The key goes down only after the player's own raycast has selected this very pickup, not
  // something else nearby.
  StepUntil([&] {
    const auto selection = Fighter().RaycastInfo.Get();
    return selection && selection->InteractiveObject && selection->InteractiveObject->Owner() == pickup;
  });
  game.Hold(Key::E, seconds);
  Step(2);
}

}  // namespace support
