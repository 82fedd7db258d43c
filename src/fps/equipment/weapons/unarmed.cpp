/*
 * Raises and lowers the bare arms and passes presses on to the melee code once they are up. Equip
 * subscribes to running, jumping and ground contact, whose handlers keep the animator in step, and
 * Unequip removes those listeners. m_ArmsAreVisible decides whether a press raises the arms or
 * punches, and m_NextTimeToHideArms tells OnFrame when to lower them.
 */
#include "fps/equipment/weapons/unarmed.h"

#include "engine/prelude.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/weapons/unarmed_info.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr Name animHash_Hide = "Hide";
constexpr Name animHash_Airborne = "Airborne";
constexpr Name animHash_RunSpeed = "Run Speed";
constexpr Name animHash_ArmsAreVisible = "Arms Are Visible";
constexpr Name animHash_Jumping = "Jumping";
constexpr Name animHash_Falling = "Falling";
constexpr Name animHash_Running = "Running";

}  // namespace

ENGINE_REGISTER(Unarmed);

void Unarmed::Initialize(Ref<EquipmentHandler> handler) {
  MeleeWeapon::Initialize(handler);
  m_U = EInfo().As<UnarmedInfo>();
}

void Unarmed::Equip(std::shared_ptr<Items::Item> /*item*/) {
  AssignArmAnimations();
  // A run already under way sends no start event to the listeners added below, so it is checked
  // here.
  if (m_U->UnarmedSettings.AlwaysShowArms || Player()->Run.Active()) ChangeArmsVisibility(true);
  HoldPunchesBack();

  Player()->Run.AddStartListener(this, &Unarmed::OnStartRunning);
  Player()->Run.AddStopListener(this, &Unarmed::OnStopRunning);
  Player()->Jump.AddStartListener(this, &Unarmed::OnStartJumping);
  Player()->IsGrounded.AddChangeListener(this, &Unarmed::OnStartFalling);

  m_GeneralEvents.OnEquipped.Invoke(true);
  EHandler()->Animator_SetFloat(animHash_RunSpeed, m_U->UnarmedSettings.RunAnimSpeed);
}

void Unarmed::Unequip() {
  // Must come before ChangeArmsVisibility(false), which clears the flag tested here.
  if (m_ArmsAreVisible) EHandler()->Animator_SetTrigger(animHash_Hide);

  // Without these removals, running and jumping would go on driving the animator after another
  // item is equipped.
  Player()->Run.RemoveStartListener(this);
  Player()->Run.RemoveStopListener(this);
  Player()->Jump.RemoveStartListener(this);
  Player()->IsGrounded.RemoveChangeListener(this);

  EHandler()->Animator_SetBool(animHash_Airborne, false);
  ChangeArmsVisibility(false);
  m_GeneralEvents.OnEquipped.Invoke(false);
}

bool Unarmed::TryUseOnce(const std::vector<Ray>& rays, int useType) {
  if (!Player()->IsGrounded.Get()) return false;
  // Punches extend the time too: with a duration of 3, a press at second 10 keeps the arms up
  // until 13. A press in the air has already been refused and extends nothing.
  m_NextTimeToHideArms = Time::Now() + m_U->UnarmedSettings.ArmsShowDuration;
  if (m_ArmsAreVisible) return MeleeWeapon::TryUseOnce(rays, useType);

  EHandler()->PlayDelayedSound(m_U->UnarmedSettings.ShowArmsAudio);
  ChangeArmsVisibility(true);
  // The press that raises the arms does not count as a use.
  return false;
}

void Unarmed::OnFrame() {
  if (!m_ArmsAreVisible || m_U->UnarmedSettings.AlwaysShowArms || Time::Now() <= m_NextTimeToHideArms) return;
  ChangeArmsVisibility(false);
  EHandler()->Animator_SetTrigger(animHash_Hide);
}

void Unarmed::ChangeArmsVisibility(bool show) {
  m_ArmsAreVisible = show;
  EHandler()->Animator_SetBool(animHash_ArmsAreVisible, show);
}

// Called for both changes of ground contact: leaving the ground plays the fall, while landing ends
// the jump and delays the next punch.
void Unarmed::OnStartFalling(bool grounded) {
  EHandler()->Animator_SetBool(animHash_Airborne, !grounded);
  if (!grounded) return EHandler()->Animator_SetTrigger(animHash_Falling);
  EHandler()->Animator_SetBool(animHash_Jumping, false);
  HoldPunchesBack();
}

void Unarmed::OnStartRunning() { EHandler()->Animator_SetBool(animHash_Running, true); }

void Unarmed::OnStopRunning() {
  EHandler()->Animator_SetBool(animHash_Running, false);
  ChangeArmsVisibility(false);
  HoldPunchesBack();
}

void Unarmed::OnStartJumping() {
  // Set at once, without waiting for the ground contact to change.
  EHandler()->Animator_SetBool(animHash_Airborne, true);
  EHandler()->Animator_SetBool(animHash_Jumping, true);
}

// Sets the time outright, so repeated calls do not add up.
void Unarmed::HoldPunchesBack() { m_NextTimeCanUse = Time::Now() + FirstCooldown(); }

}  // namespace Brackfell
