#pragma once

#include "engine/animation/state_hook.h"
#include "scenes/enemies/body/character_motor.h"

// The hooks through which the states of an enemy's animator tell its motor how far they are. Their fields are
// normalised times. A call at such a time is repeated in every pass after it, and made up for when the state is cut
// short; the motor takes only the first.

namespace Mirelock {

/// A hook that speaks to the motor of the animator that runs it.
class MotorHook : public engine::StateHook {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
  void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

 protected:
  virtual void Enter(CharacterMotor& /*motor*/) {}
  virtual void Update(CharacterMotor& /*motor*/, float /*time*/) {}
  virtual void Exit(CharacterMotor& /*motor*/, float /*time*/) {}
};

/// Draws the weapon.
class EquipAnimation : public MotorHook {
 public:
  float Grab = 0.5F;
  float End = 0.9F;

  static void Describe(engine::Type<EquipAnimation>& type);

 private:
  void Update(CharacterMotor& motor, float time) override;
  void Exit(CharacterMotor& motor, float /*time*/) override { Update(motor, engine::kInfinity); }
};

/// Puts the weapon away.
class UnequipAnimation : public MotorHook {
 public:
  float Put = 0.6F;

  static void Describe(engine::Type<UnequipAnimation>& type);

 private:
  void Update(CharacterMotor& motor, float time) override;
  void Exit(CharacterMotor& motor, float /*time*/) override { motor.InputUnequip(); }
};

enum class ReloadType { Magazine = 0, Bullet = 1, Pump = 2 };
ENGINE_ENUM(ReloadType, Magazine, Bullet, Pump);

/// Ends one step of a reload.
class ReloadAnimation : public MotorHook {
 public:
  ReloadType Type = ReloadType::Magazine;
  float End = 0.9F;

  static void Describe(engine::Type<ReloadAnimation>& type);

 private:
  void Update(CharacterMotor& motor, float time) override;
  void Exit(CharacterMotor& motor, float time) override;
};

/// Runs one swing of an attack.
class MeleeAnimation : public engine::StateHook {
 public:
  Mirelock::Limb Limb = Mirelock::Limb::RightHand;
  float ScanStart = 0;  ///< The weapon hurts between these two.
  float ScanEnd = 1;
  bool EnableCombo = false;
  float ComboCheck = 0.5F;  ///< From here on the next swing may be asked for.
  float End = 0.9F;
  float Moment = 0;

  static void Describe(engine::Type<MeleeAnimation>& type);

  void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
  void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;
  void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;
};

/// Lets go of the grenade.
class ThrowAnimation : public MotorHook {
 public:
  float Moment = 0.5F;

  static void Describe(engine::Type<ThrowAnimation>& type);

 private:
  void Update(CharacterMotor& motor, float time) override;
  void Exit(CharacterMotor& motor, float /*time*/) override { motor.InputThrow(); }
};

/// Uses a tool.
class WeaponUseAnimation : public MotorHook {
 public:
  float Moment = 0.5F;

  static void Describe(engine::Type<WeaponUseAnimation>& type);

 private:
  void Enter(CharacterMotor& motor) override { motor.internalIsToolAnimation = true; }
  void Update(CharacterMotor& motor, float time) override;
  void Exit(CharacterMotor& motor, float time) override;
};

/// Ends a roll.
class RollAnimation : public MotorHook {
 public:
  float End = 0.8F;

  static void Describe(engine::Type<RollAnimation>& type);

 private:
  void Update(CharacterMotor& motor, float time) override;
  void Exit(CharacterMotor& motor, float /*time*/) override { motor.InputEndRoll(); }
};

/// Ends a jump.
class JumpAnimation : public MotorHook {
 public:
  float End = 0.75F;

  static void Describe(engine::Type<JumpAnimation>& type);

 private:
  void Update(CharacterMotor& motor, float time) override;
  void Exit(CharacterMotor& motor, float /*time*/) override { motor.InputEndJump(); }
};

/// Marks the stagger after a hit.
class GetHitAnimation : public MotorHook {
  void Enter(CharacterMotor& motor) override { motor.InputGetHit(); }
  void Exit(CharacterMotor& motor, float /*time*/) override { motor.InputEndGetHit(); }
};

/// Marks a state in which the hands are busy with a grenade.
class GrenadeAnimation : public MotorHook {
  void Enter(CharacterMotor& motor) override { motor.internalIsGrenadeAnimation = true; }
  void Exit(CharacterMotor& motor, float /*time*/) override { motor.internalIsGrenadeAnimation = false; }
};

/// Marks the state of standing or moving in cover.
class CoverAnimation : public MotorHook {
  void Enter(CharacterMotor& motor) override { motor.internalIsCoverAnimation = true; }
  void Exit(CharacterMotor& motor, float /*time*/) override { motor.internalIsCoverAnimation = false; }
};

/// Marks the state of standing or moving in the open, and tells the animator which leg leads.
class WalkAnimation : public MotorHook {
 public:
  void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;

 private:
  void Enter(CharacterMotor& motor) override { motor.internalIsWalkingAnimation = true; }
  void Exit(CharacterMotor& motor, float /*time*/) override { motor.internalIsWalkingAnimation = false; }
};

/// Carries the body through a step out of cover, or back in.
class CoverOffsetAnimation : public MotorHook {
  void Update(CharacterMotor& motor, float time) override { motor.InputMidCoverOffset(time); }
  void Exit(CharacterMotor& motor, float /*time*/) override { motor.InputMidCoverOffset(1); }
};

/// Marks the first state of a climb that has several.
class ClimbStart : public MotorHook {
  void Enter(CharacterMotor& motor) override { motor.InputClimbStart(); }
};

/// Runs a climb or a vault.
class ClimbAnimation : public ClimbStart {
  void Update(CharacterMotor& motor, float time) override { motor.InputMidClimb(time); }
  void Exit(CharacterMotor& motor, float /*time*/) override { motor.InputEndClimb(); }
};

}  // namespace Mirelock
