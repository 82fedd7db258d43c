#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace Brackfell {

class EquipmentHandler;

/// The arms of a rig: their animator and what they wear.
class FPArmsHandler : public engine::Component {
 public:
  /// A pair of arms whose meshes and materials can be put on.
  struct FPArmsInfo {
    std::string Name;
    engine::Ref<engine::MeshRenderer> LeftArm;
    engine::Ref<engine::MeshRenderer> RightArm;

    static void Describe(engine::Type<FPArmsInfo>& type);
  };

  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<EquipmentHandler> m_EquipmentHandler;
  std::string m_FovProperty = "_FOV";
  engine::Ref<engine::MeshRenderer> m_LeftArm;
  engine::Ref<engine::MeshRenderer> m_RightArm;
  std::vector<FPArmsInfo> m_FPArms;

  static void Describe(engine::Type<FPArmsHandler>& type);

  engine::Ref<engine::Animator> Animator() const { return m_Animator; }
  /// Puts on the pair after `selectedIndex`, and moves that on.
  void UpdateArms(int& selectedIndex);
  void UpdateFOV();

 private:
  void OnCreated() override;
};

}  // namespace Brackfell
