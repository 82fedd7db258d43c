/*
 * Turns an authored list of clip pairs into an override table and hands it to an animator together
 * with the machine it applies to. The item and the arms share this one routine, each with its own
 * set.
 */
#include "fps/equipment/rig/equipment_animation_info.h"

#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_machine.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(EquipmentAnimationInfo);

void AnimationOverrideClips::ClipPair::Describe(Type<ClipPair>& type) {
  type.Field("Original", &ClipPair::Original);
  type.Field("Override", &ClipPair::Override);
}

void AnimationOverrideClips::Describe(Type<AnimationOverrideClips>& type) {
  type.Field("m_Controller", &AnimationOverrideClips::m_Controller);
  type.Field("m_Clips", &AnimationOverrideClips::m_Clips);
}

void EquipmentAnimationInfo::Describe(Type<EquipmentAnimationInfo>& type) {
  type.Field("m_EquipmentClips", &EquipmentAnimationInfo::m_EquipmentClips);
  type.Field("m_FPArmsClips", &EquipmentAnimationInfo::m_FPArmsClips);
}

void EquipmentAnimationInfo::AssignAnimations(Ref<Animator> animator, const AnimationOverrideClips& clips) {
  if (!animator || !clips.m_Controller) return;
  Animator::ClipOverrides overrides;
  // Of two pairs with the same Original, the later one wins. An empty list still sets the machine,
  // with no clip replaced.
  for (const auto& pair : clips.m_Clips) overrides[pair.Original] = pair.Override;
  animator->SetMachine(clips.m_Controller, std::move(overrides));
}

}  // namespace Brackfell
