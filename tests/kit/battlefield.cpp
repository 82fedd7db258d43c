/*
 * Writes a flat test scene, loads it, puts enemies into it and takes their minds away when a test
 * wants them passive. A test either writes the scene under its own name and plays it, or has it
 * written and loaded in one call. Enemies can be spawned once a scene is running.
 */
#include "kit/battlefield.h"

#include "engine/content/content.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "fps/core/entity/player.h"
#include "support/driver.h"
#include "support/fixture.h"

using namespace engine;

namespace kit {

void WriteBattlefield(const std::string& scene, const std::string& children) {
  support::AddContent(kTestEnemies);
  // The children given are appended to the list as they stand, so they must be YAML items with the
  // same indent. The collider's centre at -0.5 and height of 1 put its top at 0, level with the
  // terrain.
  support::WriteContent("scenes/" + scene + ".yaml", R"(
extends: fps/_scene
children:
  - {extends: lighting/daylight}
  - {extends: ui/canvas, children: [{extends: enemies/ui/health_bar}]}
  - name: Ground
    static: true
    components:
      Terrain: {size: [90, 90], roughness: 0, layers: [{color: grass}]}
      BoxCollider: {center: [0, -0.5, 0], size: [90, 1, 90]}
)" + children);
}

void LoadBattlefield(const std::string& children) {
  WriteBattlefield("battlefield", children);
  support::LoadScene("battlefield");
  support::Step(3);
}

Ref<Mirelock::CharacterMotor> SpawnEnemy(const std::string& name, Vec3 position) {
  // The enemy faces the origin: one at (-4, 0, 0.4) looks along (4, 0, -0.4). A position straight
  // above the origin gives no direction.
  const Ref<SceneObject> enemy =
      Instantiate(Content::Template("enemies/" + name), position, LookRotation(-Flat(position)));
  support::Step(4);
  return enemy->GetComponent<Mirelock::CharacterMotor>();
}

void RemoveMind(Ref<Mirelock::CharacterMotor> motor, bool keep_legs) {
  for (const Ref<Component> part : motor->GetComponents<Component>()) {
    // On a reference to the component, typeid gives the type of the object itself rather than that
    // of the handle.
    const Component& component = *part;
    const std::string type = NameOfType(typeid(component));
    // This must come before the test below, whose prefix would take the legs too.
    if (keep_legs && (type == "Mirelock::AIMovement" || type == "Mirelock::AIAim")) continue;
    if (type.starts_with("Mirelock::AI") || type.ends_with("Brain")) DestroyImmediately(part);
  }
}

float PlayerHealth() { return Brackfell::Player::Instance()->Health.Get(); }

void PictureFrom(support::Driver& game, std::string_view moment, Vec3 eye, Vec3 subject) {
  const Ref<SceneObject> camera = Camera::Main()->Owner();
  const Vec3 position = camera->Position();
  const Quat rotation = camera->Rotation();
  camera->SetPose(eye, LookRotation(subject - eye));
  game.Picture(moment);
  // The player's view is put back, so the journey goes on as if no picture had been taken.
  camera->SetPose(position, rotation);
}

}  // namespace kit
