#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Brackfell {

class EquipmentHandler;

/// Keeps one hand on the shown item, whose clips thereby move the arm too, and points the forearm at its elbow. The arm
/// is hidden while the item has no place for it.
class ArmPlacement : public engine::Component {
 public:
  std::string grip_name;  ///< Of the object below the item that the hand follows.
  engine::Ref<engine::SceneObject> hand;
  engine::Ref<engine::SceneObject> forearm;  ///< Its joint is the wrist, and it reaches back along -z.
  engine::Vec3 elbow;                        ///< In this object's space.

  static void Describe(engine::Type<ArmPlacement>& type);

 private:
  void OnCreated() override;
  void OnLateFrame() override;
  void FindGrip();

  engine::Ref<EquipmentHandler> rig;
  engine::Ref<engine::SceneObject> grip;
};

}  // namespace Brackfell
