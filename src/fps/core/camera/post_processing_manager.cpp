/*
 * Gives both volumes run-time copies of their profiles and drives the copies from game events.
 * Aiming and the item wheel switch depth of field on and off; death starts a routine that drains
 * the saturation frame by frame. `m_PlayerDead` ties the listeners to that routine: respawning
 * only clears it, and the loop then ends and restores the colour. The authored profiles go back
 * when the manager is destroyed.
 */
#include "fps/core/camera/post_processing_manager.h"

#include <utility>

#include "engine/content/content.h"
#include "engine/prelude.h"
#include "engine/render/effects/post_process.h"
#include "fps/core/entity/game_manager.h"
#include "fps/core/entity/player.h"
#include "fps/equipment/equipment_item.h"
#include "fps/equipment/equipment_item_info.h"
#include "fps/ui/ui_manager.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kFullSaturation = 100;

}  // namespace

ENGINE_REGISTER(PostProcessingManager);

void PostProcessingManager::Describe(Type<PostProcessingManager>& type) {
  type.Field("m_MainPPVolume", &PostProcessingManager::m_MainPPVolume).Required();
  type.Field("m_WorldPPVolume", &PostProcessingManager::m_WorldPPVolume).Required();
  type.Field("m_EnableAimDOF", &PostProcessingManager::m_EnableAimDOF);
  type.Field("m_EnableItemWheelDOF", &PostProcessingManager::m_EnableItemWheelDOF);
  type.Field("m_DeathAnimSpeed", &PostProcessingManager::m_DeathAnimSpeed);
  type.Field("m_MinColorSaturation", &PostProcessingManager::m_MinColorSaturation);
}

void PostProcessingManager::OnFirstFrame() {
  m_MainProfile = Content::Clone(m_MainPPVolume->profile);
  m_WorldProfile = Content::Clone(m_WorldPPVolume->profile);
  // The exchange puts the copy on the volume and keeps the authored profile, so run-time changes
  // do not land in the shared one.
  m_EditorMainProfile = std::exchange(m_MainPPVolume->profile, m_MainProfile);
  m_EditorWorldProfile = std::exchange(m_WorldPPVolume->profile, m_WorldProfile);
  // Read before a death can change it, since this is the value a respawn returns to.
  m_DefaultSaturation = m_MainProfile->color_grading.saturation;

  m_Player = GameManager::Instance()->CurrentPlayer();
  if (m_Player) ListenToPlayer();

  const auto hud = GameManager::Instance()->CurrentInterface();
  if (!hud || !m_EnableItemWheelDOF) return;
  hud->ItemWheel.AddStartListener(this, [this] { EnableDOF(m_WorldProfile, true); });
  hud->ItemWheel.AddStopListener(this, [this] { EnableDOF(m_WorldProfile, false); });
}

void PostProcessingManager::ListenToPlayer() {
  m_Player->Death.AddListener(this, &PostProcessingManager::DoDeathAnim);
  m_Player->Respawn.AddListener(this, &PostProcessingManager::RestoreDefaultProfile);
  if (!m_EnableAimDOF) return;
  m_Player->Aim.AddStartListener(this, [this] {
    const auto item = m_Player->ActiveEquipmentItem.Get();
    // With an empty hand, or an item that does not use aim blur, aiming switches the effect off.
    EnableDOF(m_MainProfile, item && item->EInfo()->Aiming.UseAimBlur);
  });
  m_Player->Aim.AddStopListener(this, [this] { EnableDOF(m_MainProfile, false); });
}

void PostProcessingManager::OnDestroyed() {
  // The kept profile is null until the first frame has run, and must not replace the volume's own
  // then.
  if (m_MainPPVolume && m_EditorMainProfile) m_MainPPVolume->profile = m_EditorMainProfile;
  if (m_WorldPPVolume && m_EditorWorldProfile) m_WorldPPVolume->profile = m_EditorWorldProfile;
}

void PostProcessingManager::EnableDOF(Ref<PostProcessProfile> profile, bool enable) {
  profile->depth_of_field.active = enable;
}

void PostProcessingManager::DoDeathAnim() {
  // Set before the routine starts, because its loop runs only while the flag is set.
  m_PlayerDead = true;
  StartRoutine(C_DoDeathAnim());
}

Routine PostProcessingManager::C_DoDeathAnim() {
  float saturation = m_MainProfile->color_grading.saturation;
  while (m_PlayerDead) {
    // Each step starts from the last result, so the fade slows as it nears its goal. With -1 the
    // goal is -100; from 0, at speed 1 and frames of 0.02 s, the values are -2, then -3.96.
    saturation = Lerp(saturation, m_MinColorSaturation * kFullSaturation, m_DeathAnimSpeed * Time::Delta());
    m_MainProfile->color_grading.saturation = saturation;
    co_await NextFrame();
  }
  m_MainProfile->color_grading.saturation = m_DefaultSaturation;
}

}  // namespace Brackfell
