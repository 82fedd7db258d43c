#pragma once

#include "data/tools/component_single_get.h"
#include "engine/core/layers.h"

namespace engine {
class Camera;
}

/// Camera control: tilts a rig the more, the more of the player is hidden from its camera. It serves rigs whose pitch
/// `PlayerSur` does not drive.
class L_相机控制 : public ComponentSingleGet<L_相机控制> {
 public:
  float _筛选角度 = 0;                           ///< The chosen pitch, in degrees.
  engine::Ref<engine::Camera> camera;            ///< Where the sight lines start.
  engine::Ref<engine::SceneObject> cameraTaget;  ///< What is tilted.
  engine::LayerMask layMask;
  float d_value = 0.01F;  ///< Degrees within which the pitch snaps.

  static void Describe(engine::Type<L_相机控制>& type);

  /// The present pitch.
  float currA() const { return cameraTaget->EulerAngles().x; }

 private:
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  bool Sees(engine::Vec3 point) const;
};
