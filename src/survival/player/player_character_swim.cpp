/*
 * Switches swimming on and off by the layers found under the character. The physics step collects
 * those layers, and the frame hook compares them with water_layer and calls StartSwim or
 * StopSwimming, which act only on a change. SetSwimming then moves the model's target height, the
 * effect and the camera together.
 */
#include "survival/player/player_character_swim.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "survival/camera/the_camera.h"
#include "survival/game/the_audio.h"
#include "survival/game/the_game.h"
#include "survival/player/player_character.h"
#include "survival/tools/physics_tool.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kTransitionTime = 0.25F;  ///< Seconds of being busy at the water's edge.
constexpr float kSinkRate = 20;           ///< Share of the gap that the model closes in a second.

}  // namespace

ENGINE_REGISTER(PlayerCharacterSwim);

void PlayerCharacterSwim::Describe(Type<PlayerCharacterSwim>& type) {
  type.Field("swim_speed", &PlayerCharacterSwim::swim_speed);
  type.Field("water_layer", &PlayerCharacterSwim::water_layer);
  type.Field("water_obstacle_layer", &PlayerCharacterSwim::water_obstacle_layer);
  type.Field("swim_mesh_offset", &PlayerCharacterSwim::swim_mesh_offset);
  type.Field("swim_offset_y", &PlayerCharacterSwim::swim_offset_y);
  type.Field("swim_offset_camera", &PlayerCharacterSwim::swim_offset_camera);
  type.Field("swim_start_fx", &PlayerCharacterSwim::swim_start_fx);
  type.Field("swim_ongoing_fx", &PlayerCharacterSwim::swim_ongoing_fx);
  type.Field("swim_start_audio", &PlayerCharacterSwim::swim_start_audio);
}

void PlayerCharacterSwim::OnCreated() {
  character = GetComponent<PlayerCharacter>();
  // The model's resting place is the base from which SetSwimming shifts the target.
  if (swim_mesh_offset) swim_mesh_tpos = swim_mesh_offset->LocalPosition();
  if (swim_ongoing_fx) {
    swimming_fx = Instantiate(swim_ongoing_fx, Owner());
    swimming_fx->SetActive(false);
  }
  for (const int layer : PhysicsTool::LayerMaskToLayers(water_obstacle_layer)) {
    // Applies between whole layers, so anything else on the character's layer passes through these
    // obstacles too.
    Physics::IgnoreLayerCollision(Owner()->Layer(), layer);
  }
}

void PlayerCharacterSwim::OnPhysicsStep() {
  if (TheGame::Get()->IsPaused() || character->IsDead()) return;
  cground_layers =
      PhysicsTool::DetectGroundLayers(character->GetColliderCenter(), character->GetColliderHeightRadius());
}

void PlayerCharacterSwim::OnFrame() {
  if (TheGame::Get()->IsPaused() || character->IsDead()) return;

  if (PhysicsTool::IsAnyLayerInLayerMask(cground_layers, water_layer)) {
    StartSwim();
  } else {
    StopSwimming();
  }
  if (swim_mesh_offset) {
    // Closes a share of the gap each frame: at 0.02 seconds a frame, 20 * 0.02 = 0.4 of it.
    swim_mesh_offset->SetLocalPosition(
        Lerp(swim_mesh_offset->LocalPosition(), swim_mesh_tpos, kSinkRate * Time::Delta()));
  }
}

void PlayerCharacterSwim::StartSwim() {
  // Called on every frame in water, so without this check the offset would pile up and the sound
  // would restart each time.
  if (is_swimming) return;
  SetSwimming(true);
  if (swim_start_fx) Instantiate(swim_start_fx, Position(), swim_start_fx->Rotation());
  TheAudio::SFX("character", swim_start_audio);
}

void PlayerCharacterSwim::StopSwimming() {
  if (is_swimming) SetSwimming(false);
}

void PlayerCharacterSwim::SetSwimming(bool swimming) {
  const Vec3 offset = kUp * swim_offset_y;
  is_swimming = swimming;
  // Relative, so entering and leaving must alternate: with an offset of -0.5 the target goes from
  // 0 to -0.5 and back to 0.
  swim_mesh_tpos += swimming ? offset : -offset;
  if (swimming_fx) swimming_fx->SetActive(swimming);
  // Being busy holds the character still at the water's edge, both on entering and on leaving.
  character->TriggerBusy(kTransitionTime);
  if (swim_offset_camera) TheCamera::Get()->SetOffset(swimming ? offset : kZero);
}

}  // namespace Thornvale
