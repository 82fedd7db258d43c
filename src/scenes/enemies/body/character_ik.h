#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace Mirelock {

class BaseGun;
struct IKSettings;

/// Corrects the animated pose of the upper body: leans it round corners, turns the muzzle to the target, and flinches.
/// The animator rewrites the bones every frame, so nothing here accumulates.
class CharacterIK {
 public:
  /// Metres by which a full lean moves the shoulders sideways.
  static constexpr float kLeanReach = 0.3F;

  void Setup(const engine::Animator& animator);

  /// `lean` is -1 to the left, 1 to the right; `stoop` is degrees forward.
  void Bend(float lean, float stoop);
  /// With an empty `gun` the arms go back to the animation.
  void Aim(const IKSettings& settings, engine::Ref<BaseGun> gun, engine::Vec3 target);
  void UpdateFlinch();
  /// Knocks the torso away from `normal` by `strength` degrees, unless the last flinch's `wait` still runs.
  void Hit(engine::Vec3 normal, float strength, float wait);

  /// Whether the gun has come up onto its target.
  bool IsAimingArms() const;
  float Lean() const { return _lean; }

 private:
  engine::Quat SolveAim(const IKSettings& settings, const BaseGun& gun, engine::Vec3 target) const;

  engine::Ref<engine::SceneObject> _root;
  engine::Ref<engine::SceneObject> _hips;
  engine::Ref<engine::SceneObject> _spine;
  engine::Ref<engine::SceneObject> _chest;
  float _aimWeight = 0;
  engine::Quat _aimCorrection;  ///< Of the chest, in its own space; kept, so that it can fade out.
  float _lean = 0;
  float _stoop = 0;
  engine::Vec3 _flinchAxis;
  float _flinchStrength = 0;
  float _flinchLeft = 0;  ///< Seconds.
  float _flinchWait = 0;
};

}  // namespace Mirelock
