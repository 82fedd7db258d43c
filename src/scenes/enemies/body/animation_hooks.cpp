/*
 * Turns the progress of animator states into input for the character's motor. MotorHook finds the
 * motor through the animator at each callback and hands it on with the normalised time, which the
 * simpler hooks compare with their thresholds. MeleeAnimation handles the callbacks itself,
 * because it needs the state's id to tell overlapping swings apart and has triggers to set and
 * reset. WalkAnimation works the other way round as well, writing a parameter back to the
 * animator.
 */
#include "scenes/enemies/body/animation_hooks.h"

#include "engine/animation/animator.h"
#include "engine/prelude.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kSettledOnGround = 0.4F;  ///< Seconds.
constexpr float kLeastStrideSpeed = 0.4F;
constexpr float kSideways = 0.1F;        ///< A forward share of the movement below which its side decides.
constexpr float kFirstHalfStart = 0.1F;  ///< Normalised time.

}  // namespace

ENGINE_REGISTER(EquipAnimation);
ENGINE_REGISTER(UnequipAnimation);
ENGINE_REGISTER(ReloadAnimation);
ENGINE_REGISTER(MeleeAnimation);
ENGINE_REGISTER(ThrowAnimation);
ENGINE_REGISTER(WeaponUseAnimation);
ENGINE_REGISTER(RollAnimation);
ENGINE_REGISTER(JumpAnimation);
ENGINE_REGISTER(GetHitAnimation);
ENGINE_REGISTER(GrenadeAnimation);
ENGINE_REGISTER(CoverAnimation);
ENGINE_REGISTER(WalkAnimation);
ENGINE_REGISTER(CoverOffsetAnimation);
ENGINE_REGISTER(ClimbStart);
ENGINE_REGISTER(ClimbAnimation);

void MotorHook::OnStateEnter(Animator& animator, const StateInfo& /*state*/) { Enter(CharacterMotor::Of(animator)); }

// A subclass that overrides this callback, as WalkAnimation does, no longer has its Update called.
void MotorHook::OnStateUpdate(Animator& animator, const StateInfo& state) {
  Update(CharacterMotor::Of(animator), state.normalized_time);
}

void MotorHook::OnStateExit(Animator& animator, const StateInfo& state) {
  Exit(CharacterMotor::Of(animator), state.normalized_time);
}

void EquipAnimation::Describe(engine::Type<EquipAnimation>& type) {
  type.Field("Grab", &EquipAnimation::Grab);
  type.Field("End", &EquipAnimation::End);
}

void EquipAnimation::Update(CharacterMotor& motor, float time) {
  // The two tests are separate and in this order so that one call can do both: when the state is
  // left at 0.3, Exit passes infinity, and the weapon is grabbed before the equip is finished.
  if (time >= Grab) motor.InputGrabWeapon();
  if (time >= End) motor.InputFinishEquip();
}

void UnequipAnimation::Describe(engine::Type<UnequipAnimation>& type) { type.Field("Put", &UnequipAnimation::Put); }

void UnequipAnimation::Update(CharacterMotor& motor, float time) {
  if (time >= Put) motor.InputUnequip();
}

void ReloadAnimation::Describe(engine::Type<ReloadAnimation>& type) {
  type.Field("Type", &ReloadAnimation::Type);
  type.Field("End", &ReloadAnimation::End);
}

void ReloadAnimation::Update(CharacterMotor& motor, float time) {
  if (time < End) return;
  if (Type == ReloadType::Magazine) motor.InputEndMagazineLoad();
  if (Type == ReloadType::Bullet) motor.InputEndBulletLoad();
  if (Type == ReloadType::Pump) motor.InputEndPump();
}

// Past its end, a step that is marked as running is already the next one, which this exit must not finish.
void ReloadAnimation::Exit(CharacterMotor& motor, float time) {
  // Passing End itself gets through the early return in Update. With End at 0.9, leaving at 0.5
  // sends the finishing input, while leaving at 0.95 sends nothing.
  if (time < End) Update(motor, End);
}

void MeleeAnimation::Describe(engine::Type<MeleeAnimation>& type) {
  type.Field("Limb", &MeleeAnimation::Limb);
  type.Field("ScanStart", &MeleeAnimation::ScanStart);
  type.Field("ScanEnd", &MeleeAnimation::ScanEnd);
  type.Field("EnableCombo", &MeleeAnimation::EnableCombo);
  type.Field("ComboCheck", &MeleeAnimation::ComboCheck);
  type.Field("End", &MeleeAnimation::End);
  type.Field("Moment", &MeleeAnimation::Moment);
}

void MeleeAnimation::OnStateEnter(Animator& animator, const StateInfo& state) {
  // Requests left from before this swing are cleared, so that they cannot act on it.
  for (const Name trigger : {Name("ComboHit"), Name("Hit"), Name("EndMelee")}) animator.ResetTrigger(trigger);
  CharacterMotor& motor = CharacterMotor::Of(animator);
  // An attack that is already running makes this state the next swing of a combo; otherwise it
  // opens a new attack.
  if (motor.IsPerformingMelee()) {
    motor.InputMeleeComboStart(state.id);
  } else {
    motor.InputMeleeAttackStart(state.id);
  }
}

void MeleeAnimation::OnStateUpdate(Animator& animator, const StateInfo& state) {
  CharacterMotor& motor = CharacterMotor::Of(animator);
  const float time = state.normalized_time;
  // The test against End covers a Moment set later than it: with Moment at 1 and End at 0.9, the
  // moment is reported at 0.9, before the branch below returns.
  if (time >= Moment || time >= End) motor.InputMeleeMoment(state.id, Limb);
  // A swing that is fading into the next one has no say over that.
  const bool isCurrent = motor.IsPerformingMelee(state.id);
  if (time >= End) {
    if (!isCurrent) return;
    // The trigger and the end of the attack belong together, and only the current swing gets here;
    // otherwise an outgoing swing would end the one that replaced it.
    animator.SetTrigger("EndMelee");
    motor.InputMeleeAttackEnd();
    return;
  }
  if (isCurrent && EnableCombo && time >= ComboCheck) motor.InputMeleeComboCheck();
  // ScanEnd is tested first, so a window from 0.2 to 0.6 scans from 0.2 up to but not including
  // 0.6. With the defaults, End at 0.9 returns before ScanEnd at 1 is reached, and OnStateExit
  // ends the scan.
  if (time >= ScanEnd) {
    motor.InputEndMeleeScan(state.id, Limb);
  } else if (time >= ScanStart) {
    motor.InputBeginMeleeScan(state.id, Limb);
  }
}

void MeleeAnimation::OnStateExit(Animator& animator, const StateInfo& state) {
  CharacterMotor& motor = CharacterMotor::Of(animator);
  // When a following swing has already taken over, the attack is still running and its root motion
  // must go on.
  if (!motor.IsPerformingMelee()) motor.StopMeleeRootMotion();
  // The scan is ended under this swing's own id, whichever swing is current by now.
  motor.InputEndMeleeScan(state.id, Limb);
  // Still being the current swing means that nothing has ended or replaced it, so the attack ends
  // here.
  if (motor.IsPerformingMelee(state.id)) motor.InputMeleeAttackEnd();
}

void ThrowAnimation::Describe(engine::Type<ThrowAnimation>& type) { type.Field("Moment", &ThrowAnimation::Moment); }

void ThrowAnimation::Update(CharacterMotor& motor, float time) {
  if (time >= Moment) motor.InputThrow();
}

void WeaponUseAnimation::Describe(engine::Type<WeaponUseAnimation>& type) {
  type.Field("Moment", &WeaponUseAnimation::Moment);
}

void WeaponUseAnimation::Update(CharacterMotor& motor, float time) {
  if (time >= Moment) motor.InputUseWeapon();
}

void WeaponUseAnimation::Exit(CharacterMotor& motor, float /*time*/) {
  // The flag that Enter raised is lowered first, so it is already false during the last
  // InputUseWeapon.
  motor.internalIsToolAnimation = false;
  motor.InputUseWeapon();
}

void RollAnimation::Describe(engine::Type<RollAnimation>& type) { type.Field("End", &RollAnimation::End); }

void RollAnimation::Update(CharacterMotor& motor, float time) {
  if (time >= End) motor.InputEndRoll();
}

void JumpAnimation::Describe(engine::Type<JumpAnimation>& type) { type.Field("End", &JumpAnimation::End); }

void JumpAnimation::Update(CharacterMotor& motor, float time) {
  if (time >= End) motor.InputEndJump();
}

void WalkAnimation::OnStateUpdate(Animator& animator, const StateInfo& state) {
  const CharacterMotor& motor = CharacterMotor::Of(animator);
  // Each early return leaves JumpLeg at its last value, so a landing, a stop or a cover state does
  // not change the leg.
  if (motor.internalIsCoverAnimation || motor.GroundTime() < kSettledOnGround) return;
  if (animator.GetFloat("MovementSpeed") <= kLeastStrideSpeed) return;
  const float ahead = animator.GetFloat("MovementZ");
  // Backwards needs a clear share: MovementZ of -0.05 with MovementX of 0.5 still counts as
  // forward, whereas -0.05 with -0.5 does not.
  const bool isForward = ahead > kSideways || (ahead > -kSideways && animator.GetFloat("MovementX") > 0);
  // The whole loops drop out and the start is shifted: 2.3 becomes 0.2, the first half, and 2.7
  // becomes 0.6, the second.
  const bool isFirstHalf = Repeat(state.normalized_time - kFirstHalfStart, 1) < 0.5F;
  // Forward in the first half gives 1 and in the second -1; moving backwards swaps the two.
  animator.SetFloat("JumpLeg", isForward != isFirstHalf ? -1 : 1);
}

}  // namespace Mirelock
