#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/reflect/describable.h"

namespace engine {
class AnimationClip;
class AnimationMachine;
class Animator;
}  // namespace engine

namespace Brackfell {

/// A shared machine with some of its clips replaced.
struct AnimationOverrideClips {
  /// One replacement.
  struct ClipPair {
    std::string Original;  ///< The machine's name for the clip.
    engine::Ref<engine::AnimationClip> Override;

    static void Describe(engine::Type<ClipPair>& type);
  };

  engine::Ref<engine::AnimationMachine> m_Controller;
  std::vector<ClipPair> m_Clips;

  static void Describe(engine::Type<AnimationOverrideClips>& type);
};

/// The clips of one held item, and those of the arms while they hold it.
class EquipmentAnimationInfo : public engine::Asset {
 public:
  AnimationOverrideClips m_EquipmentClips;
  AnimationOverrideClips m_FPArmsClips;

  static void Describe(engine::Type<EquipmentAnimationInfo>& type);

  /// Does nothing without an animator or a machine.
  static void AssignAnimations(engine::Ref<engine::Animator> animator, const AnimationOverrideClips& clips);
  void AssignEquipmentAnimation(engine::Ref<engine::Animator> animator) const {
    AssignAnimations(animator, m_EquipmentClips);
  }
  void AssignArmAnimations(engine::Ref<engine::Animator> animator) const { AssignAnimations(animator, m_FPArmsClips); }
};

}  // namespace Brackfell
