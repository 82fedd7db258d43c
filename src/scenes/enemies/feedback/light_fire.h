#pragma once

#include "engine/scene/component.h"

namespace engine {
class Light;
}

/// The light of an enemy's muzzle flash, which fades and then destroys itself.
class LightFire : public engine::Component {
 public:
  engine::Ref<engine::Light> light;
  float m_光强度 = 1;     ///< Intensity at the start.
  float m_窒息时间 = 1;   ///< Seconds until it has gone out.
  float timeDateAdd = 0;  ///< Seconds of physics time since it was lit.

  static void Describe(engine::Type<LightFire>& type);

  /// At a position (`_位置`), with an intensity (`_光强度`) and a lifetime (`_窒息时间`).
  static void Play(engine::Vec3 _位置, float _光强度, float _窒息时间);

 private:
  void OnPhysicsStep() override;
  void OnFrame() override;
};
