/*
 * Carries an object from ghost to finished building. StartBuild makes it non-solid and ties it to
 * a builder; from then on each frame moves it with the pointer or gamepad, unless its position is
 * fixed, and tints it by the result of CheckIfCanBuild. FinishBuild undoes the ghost state and
 * raises the event. Afterwards a slower check can kill the object when its floor is gone. Tinting
 * relies on material copies kept in the same order as the renderers' materials.
 */
#include "world/objects/buildable.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "survival/camera/the_camera.h"
#include "survival/controls/player_controls.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival/tools/material_tool.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr Color kValidTint{1, 1, 1, 0.5f};
constexpr Color kInvalidTint{0.9f, 0, 0, 0.5f};
constexpr float kOpaqueAlpha = 0.99f;
constexpr float kSlowUpdateJitter = 0.02f;  // Seconds.
constexpr float kSameTint = 1e-10f;         // Of the summed squares of the channels' differences.

bool IsSameTint(Color a, Color b) {
  const Vec4 difference = a.Rgba() - b.Rgba();
  return glm::dot(difference, difference) < kSameTint;
}

}  // namespace

ENGINE_REGISTER(Buildable);

void Buildable::Describe(Type<Buildable>& type) {
  type.Field("type", &Buildable::type);
  type.Field("build_distance", &Buildable::build_distance);
  type.Field("grid_size", &Buildable::grid_size);
  type.Field("floor_layer", &Buildable::floor_layer);
  type.Field("obstacle_layer", &Buildable::obstacle_layer);
  type.Field("build_obstacle_radius", &Buildable::build_obstacle_radius);
  type.Field("build_ground_dist", &Buildable::build_ground_dist);
  type.Field("build_flat_floor", &Buildable::build_flat_floor);
  type.Field("auto_destroy", &Buildable::auto_destroy);
  type.Field("build_audio", &Buildable::build_audio);
  type.Field("build_fx", &Buildable::build_fx);
  type.Method("RotateManually", &Buildable::RotateManually);
}

void Buildable::OnCreated() {
  SavedComponent::OnCreated();
  selectable = GetComponent<Selectable>();
  destruct = GetComponent<Destructible>();
  renders = GetComponentsInChildren<MeshRenderer>();
  CopyMaterials();
  colliders = GetComponentsInChildren<Collider>();
  // SetSolid flips the trigger flag of whatever stays in this list. Authored triggers are dropped
  // here, or finishing the build would turn them solid.
  std::erase_if(colliders, [](Ref<Collider> collider) { return !collider->IsEnabled() || collider->IsTrigger(); });
}

void Buildable::CopyMaterials() {
  for (const Ref<MeshRenderer> renderer : renders) {
    for (const Ref<Material> material : renderer->materials) {
      // A slot is added even for a material without colour and then left empty, because
      // SetModelColor pairs slots with materials by counting.
      TintedSlot& slot = slots.emplace_back();
      if (!material || !MaterialTool::HasColor(material)) continue;
      slot = {material->Copy(), material->Copy(), material->color};
      MaterialTool::ChangeRenderMode(slot.transparent, BlendMode::Fade);
    }
  }
}

void Buildable::OnFrame() {
  if (building_mode && building_character) {
    // A fixed ghost stays put but is still checked below, so its tint changes if something moves
    // into the spot.
    if (!position_set) FollowBuilder();
    const bool valid = CheckIfCanBuild();
    SetModelColor(valid ? kValidTint : kInvalidTint, !valid);
  }
  if (IsSlowUpdateDue(update_timer, kSlowUpdateJitter)) CollapseIfUnsupported();
}

void Buildable::FollowBuilder() {
  const Ref<TheCamera> camera = TheCamera::Get();
  const Ref<PlayerControlsMouse> pointer = PlayerControlsMouse::Get();
  const Quat turn = AngleAxis(manual_rotate, kUp);
  if (UsesGamepad()) {
    const Vec3 ahead = camera->IsFreeRotation() ? camera->GetFacingFront() : building_character->Forward();
    // The ghost is held at full build range: with build_distance 2 and an interact_range of 1, it
    // floats 3 metres ahead.
    Owner()->SetPose(building_character->Position() + ahead * GetBuildRange(building_character),
                     turn * LookRotation(building_character->GetFacing()));
  } else {
    Owner()->SetPose(pointer->GetPointingPos(), turn * camera->GetFacingRotation());
  }
  // Snapping comes after the manual turn. On a grid, with the camera at yaw 0, a manual turn of 30
  // degrees snaps back to 0 while 50 snaps to 90.
  FindAutoPosition();
  // On mobile the ghost shows only while the pointer is held, which is why StartBuild hides it at
  // first.
  if (TheGame::IsMobile()) SetBuildVisible(pointer->IsMouseHold());
}

bool Buildable::UsesGamepad() const {
  const Ref<PlayerControls> controls = PlayerControls::Get(building_character->player_id);
  return controls && controls->IsGamePad();
}

void Buildable::CollapseIfUnsupported() {
  // A ghost may hover over unsuitable ground while it is being placed, so only finished objects
  // collapse.
  if (!auto_destroy || building_mode || !destruct || destruct->IsDead()) return;
  if (!CheckValidFloorBuilt() || !CheckIfFlatGround()) destruct->Kill();
}

void Buildable::StartBuild(Ref<PlayerCharacter> character) {
  building_character = character;
  building_mode = true;
  position_set = false;
  SetSolid(false);
  if (TheGame::IsMobile()) SetBuildVisible(false);
}

// Leaves position_set alone, so unless the ghost was already fixed, the next frame's FollowBuilder
// moves it away again.
void Buildable::SetBuildPositionTemporary(Vec3 pos) {
  if (!building_mode) return;
  Owner()->SetPosition(pos);
  FindAutoPosition();
}

void Buildable::SetBuildPosition(Vec3 pos) {
  if (!building_mode) return;
  // Stops FollowBuilder from overriding the spot. The position passed in is still snapped to the
  // grid and floor.
  position_set = true;
  SetBuildPositionTemporary(pos);
  SetBuildVisible(true);
}

void Buildable::RotateManually(float angle) {
  if (building_mode) manual_rotate += angle;
}

void Buildable::FinishBuild() {
  Owner()->SetActive(true);
  building_character = nullptr;
  building_mode = false;
  position_set = true;
  SetSolid(true);
  SetBuildVisible(true);
  // White has full alpha, so this brings back the opaque copies, and multiplying by it restores
  // the authored colours.
  SetModelColor(kWhite, false);
  SpawnEffect(build_fx, Position());
  // Raised last, so listeners find the object solid, visible and no longer in building mode.
  onBuild.Invoke();
}

void Buildable::SetSolid(bool solid) {
  // Parts that are used by themselves, such as a lookout's ladder, must not be clickable on a ghost either.
  for (const Ref<Selectable> part : GetComponentsInChildren<Selectable>()) part->SetEnabled(solid);
  if (destruct) destruct->SetEnabled(solid);
  for (const Ref<Collider> collider : colliders) collider->SetTrigger(!solid);
}

void Buildable::SetBuildVisible(bool visible) {
  // Renderers are touched only on a change, so FollowBuilder can call this each frame.
  if (visible == visible_set) return;
  visible_set = visible;
  for (const Ref<MeshRenderer> renderer : renders) renderer->SetEnabled(visible);
}

void Buildable::SetModelColor(Color color, bool replace) {
  // OnFrame asks for a tint each frame; only a real change gets past here. The comparison allows
  // for rounding in the channels.
  if (IsSameTint(color, prev_color)) return;
  prev_color = color;
  size_t index = 0;
  for (const Ref<MeshRenderer> renderer : renders) {
    for (Ref<Material>& material : renderer->materials) {
      // Materials added to the renderers since CopyMaterials have no slot, so the walk ends here.
      if (index == slots.size()) return;
      const TintedSlot& slot = slots[index++];
      // The index has already moved on, which keeps later materials paired with their own slots.
      if (!slot.opaque) continue;
      // Both ghost tints have an alpha of 0.5 and take the fading copy. The valid tint multiplies,
      // so an authored alpha of 0.8 becomes 0.4; the invalid one overwrites the colour with red.
      material = color.a < kOpaqueAlpha ? slot.transparent : slot.opaque;
      material->color = replace ? color : slot.color * color;
    }
  }
}

float Buildable::GetBuildRange(Ref<PlayerCharacter> character) const {
  return build_distance + character->interact_range;
}

}  // namespace Thornvale
