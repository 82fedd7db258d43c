/*
 * Polls the chest's item panel each frame, plays a sound when its visibility changes and eases the
 * lid towards the matching angle.
 */
#include "world/effects/chest_anim.h"

#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "survival/game/the_audio.h"
#include "survival_ui/items/item_slot_panel.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kOpenDegrees = -90;
constexpr float kEasePerSecond = 10;

}  // namespace

ENGINE_REGISTER(ChestAnim);

void ChestAnim::Describe(Type<ChestAnim>& type) {
  type.Field("chest_lid", &ChestAnim::chest_lid).Required();
  type.Field("chest_lid_outline", &ChestAnim::chest_lid_outline);
  type.Field("open_sound", &ChestAnim::open_sound);
  type.Field("close_sound", &ChestAnim::close_sound);
}

void ChestAnim::OnFirstFrame() {
  select = GetComponent<Selectable>();
  start_rot = chest_lid->LocalRotation();
}

void ChestAnim::OnFrame() {
  // The panel is found by the chest's UID, so a chest without one stays shut.
  const auto panel = select->HasUID() ? ItemSlotPanel::Get(select->GetUID()) : nullptr;
  const bool shown = panel && panel->IsVisible();
  if (shown != open) TheAudio::SFX(kSoundChannel, shown ? open_sound : close_sound);
  open = shown;
  const Quat target = open ? AngleAxis(kOpenDegrees, kRight) * start_rot : start_rot;
  for (const auto lid : {chest_lid, chest_lid_outline}) {
    // Turns by a share of the remaining angle: at 0.02 seconds a frame that is 10 * 0.02, a fifth,
    // so the lid slows as it arrives.
    if (lid) lid->SetLocalRotation(Slerp(lid->LocalRotation(), target, kEasePerSecond * Time::Delta()));
  }
}

}  // namespace Thornvale
