/*
 * Kicks the weapon and camera for each shot, steers the view along a pattern while the use lasts,
 * and then turns it back. Initialize must run before OnSelected, which sets the springs and
 * subscribes to the weapon and the player. StartRecoil and StopRecoil switch the phases, and
 * OnFrame runs Climb or Return accordingly. Both work on m_RecoilToAdd, the turn still owed to the
 * player: Climb builds it up and Return pays it off.
 */
#include "fps/equipment/weapons/projectile_weapon_recoil.h"

#include "engine/prelude.h"
#include "fps/core/camera/camera_physics_handler.h"
#include "fps/core/camera/player_camera.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/rig/equipment_physics_handler.h"
#include "fps/equipment/weapons/projectile_weapon.h"
#include "fps/equipment/weapons/projectile_weapon_recoil_info.h"

using namespace engine;

namespace Brackfell {

namespace {

// Compared with a squared length, so the return ends once about 0.39 degrees are left.
constexpr float kSettledRecoil = 0.15F;  ///< Square degrees that are not worth giving back.

/// Takes the player's own turn off one axis of the pending return, when their signs differ. It never passes zero.
void CorrectByHand(float& pending, float turn) {
  // A pending -3 becomes -2 after a turn of 1, and 0 after a turn of 5. A turn of the same sign
  // leaves it alone.
  if (Sign(turn) != Sign(pending)) pending = MoveTowards(pending, 0.0F, std::abs(turn));
}

void CorrectByHand(Vec2& pending, Vec2 turn) {
  CorrectByHand(pending.x, turn.x);
  CorrectByHand(pending.y, turn.y);
}

}  // namespace

ENGINE_REGISTER(ProjectileWeaponRecoil);

void ProjectileWeaponRecoil::Describe(Type<ProjectileWeaponRecoil>& type) {
  type.Field("m_RecoilInfo", &ProjectileWeaponRecoil::m_RecoilInfo).Required();
}

void ProjectileWeaponRecoil::Initialize(Ref<EquipmentItem> item) { m_Weapon = item.As<ProjectileWeapon>(); }

void ProjectileWeaponRecoil::OnSelected() {
  const auto handler = m_Weapon->EHandler();
  // The springs belong to the shared handler and camera, not to this weapon, so they are set anew
  // at each selection.
  handler->EPhysicsHandler()->AdjustRecoilSprings(m_RecoilInfo->ViewModelRecoil.SpringData);
  Player()->Camera()->Physics()->AdjustRecoilSprings(m_RecoilInfo->CameraRecoil.SpringData);

  handler->UsingItem.AddStartListener(this, &ProjectileWeaponRecoil::StartRecoil);
  handler->UsingItem.AddStopListener(this, &ProjectileWeaponRecoil::StopRecoil);
  // Kicks follow the shots and not the uses, so each shot of a burst gets its own.
  m_Weapon->FireHitPoints.AddListener(this, &ProjectileWeaponRecoil::AddImpulseRecoil);
  m_Weapon->DryFire.AddListener(this, &ProjectileWeaponRecoil::AddDryFireForce);
  Player()->ChangeUseMode.AddListener(this, &ProjectileWeaponRecoil::ChangeFireModeForce);
}

void ProjectileWeaponRecoil::OnDisabled() {
  // The flags are cleared before the check below, so that the phases end even when the weapon or
  // player is already gone.
  m_AdditiveRecoilActive = false;
  m_RecoilControlActive = false;
  if (!m_Weapon || !m_Weapon->EHandler() || !Player()) return;

  m_Weapon->EHandler()->UsingItem.RemoveStartListener(this);
  m_Weapon->EHandler()->UsingItem.RemoveStopListener(this);
  m_Weapon->FireHitPoints.RemoveListener(this);
  m_Weapon->DryFire.RemoveListener(this);
  Player()->ChangeUseMode.RemoveListener(this);
}

// Kicks

void ProjectileWeaponRecoil::AddImpulseRecoil(const std::vector<Vec3>& points) {
  const auto& model = m_RecoilInfo->ViewModelRecoil;
  const auto& camera = m_RecoilInfo->CameraRecoil;
  const float strength = model.RecoilOverTime.Evaluate(m_Weapon->SequenceProgress());
  // One kick for each ray: a shot with 8 pellets adds the forces 8 times. The shake below comes
  // once a shot, whatever the number of points.
  for (size_t pellet = 0; pellet < points.size(); ++pellet) {
    // Aiming swaps the weapon's force for another one, while the camera keeps its force and scales
    // it. Only the weapon's kick follows RecoilOverTime.
    ApplyModelRecoilForce(Player()->Aim.Active() ? model.AimShootForce : model.ShootForce, strength);
    ApplyCamRecoilForce(camera.ShootForce, AimFactor());
  }
  const auto& shake = camera.ShootShake;
  if (!Approximately(shake.PositionAmplitude, kZero) || !Approximately(shake.RotationAmplitude, kZero)) {
    Player()->Camera()->Physics()->DoShake(shake);
  }
}

void ProjectileWeaponRecoil::AddDryFireForce() { ApplyModelRecoilForce(m_RecoilInfo->ViewModelRecoil.DryFireForce, 1); }

void ProjectileWeaponRecoil::ChangeFireModeForce() {
  ApplyModelRecoilForce(m_RecoilInfo->ViewModelRecoil.ChangeFireModeForce, 1);
}

void ProjectileWeaponRecoil::ApplyModelRecoilForce(const RecoilForce& force, float multiplier) const {
  const auto motion = m_Weapon->EHandler()->EPhysicsHandler();
  motion->ApplyPositionRecoil({force.PositionForce() * multiplier, 1});
  motion->ApplyRotationRecoil({force.RotationForce() * multiplier, 1});
}

void ProjectileWeaponRecoil::ApplyCamRecoilForce(const RecoilForce& force, float multiplier) const {
  const auto camera = Player()->Camera()->Physics();
  camera->AddPositionForce(force.PositionForce() * multiplier, force.Distribution);
  camera->AddRotationForce(force.RotationForce() * multiplier, force.Distribution);
}

float ProjectileWeaponRecoil::AimFactor() const {
  return Player()->Aim.Active() ? m_RecoilInfo->CameraRecoil.AimMultiplier : 1;
}

// The climb and the return

void ProjectileWeaponRecoil::StartRecoil() {
  m_RecoilStartTime = Time::Now();
  m_AdditiveRecoilActive = true;
  m_RecoilControlActive = false;
  // Drops what an earlier sequence still owed, so the next return covers only the climb that
  // starts now.
  m_RecoilToAdd = {};
  StopRoutine(m_RecoilControlRoutine);
}

void ProjectileWeaponRecoil::StopRecoil() {
  m_AdditiveRecoilActive = false;
  // Stops a timer that is still waiting, so that only the latest stop leads to a return.
  StopRoutine(m_RecoilControlRoutine);
  m_RecoilControlRoutine = After(m_RecoilInfo->CameraRecoil.RecoilControlDelay, [this] { BeginReturn(); });
}

void ProjectileWeaponRecoil::BeginReturn() {
  // Fire may have begun again during the delay, and then the climb must go on undisturbed.
  if (m_Weapon->EHandler()->UsingItem.Active()) return;
  const auto& camera = m_RecoilInfo->CameraRecoil;
  const float haste = std::max(1 - 1 / (camera.RecoilControlSpeedMod * (Time::Now() - m_RecoilStartTime)), 1.0F);
  // Only the pitch sets the pace. With a range of 2 to 7 and a haste of 1, a pending pitch of 5
  // gives 5, 12 gives 7, and anything below 2, negative values included, gives 2.
  m_RecoilFrameRemove =
      Clamp(m_RecoilToAdd.x * haste, camera.RecoilControlSpeedRange.x, camera.RecoilControlSpeedRange.y);
  m_RecoilToAddStart = m_RecoilToAdd;
  m_RecoilControlActive = true;
}

void ProjectileWeaponRecoil::OnFrame() {
  const auto& camera = m_RecoilInfo->CameraRecoil;
  // Without a pattern the view is never turned here, so there is nothing to give back. The kicks
  // don't depend on this.
  if (camera.RecoilPattern.empty()) return;
  if (m_AdditiveRecoilActive) {
    Climb();
  } else if (camera.HasRecoilControl && m_RecoilControlActive) {
    Return();
  }
}

void ProjectileWeaponRecoil::Climb() {
  const auto& camera = m_RecoilInfo->CameraRecoil;
  const int last = static_cast<int>(camera.RecoilPattern.size()) - 1;
  // The first use reads entry 0. With 3 entries, the fifth use asks for 4 and gets 2, the last
  // one.
  const Vec2 rate = camera.RecoilPattern[ClampInt(m_Weapon->EHandler()->ContinuouslyUsedTimes() - 1, 0, last)];
  const Vec2 turn = rate * (camera.RecoilPatternMultiplier * Time::Delta() * AimFactor());
  Player()->Camera()->MoveCamera(turn.x, turn.y);
  m_RecoilToAdd -= turn;
  CorrectByHand(m_RecoilToAdd, -Player()->Camera()->LastMovement());
}

void ProjectileWeaponRecoil::Return() {
  // Comes before the progress is measured, so that what the player has already turned back counts
  // as done.
  CorrectByHand(m_RecoilToAdd, Player()->Camera()->LastMovement());
  // Measured on the pitch alone: from 4 at the start to 1 now is 0.75.
  const float progress = InverseLerp(m_RecoilToAddStart.x, 0, m_RecoilToAdd.x);
  const float speed = m_RecoilInfo->CameraRecoil.RecoilControlCurve.Evaluate(progress) * m_RecoilFrameRemove;

  const Vec2 before = m_RecoilToAdd;
  RemoveRecoil(m_RecoilToAdd, speed * Time::Delta());
  // The camera turns by exactly what the debt loses. A share of 0.1 takes (4, 2) to (3.6, 1.8) and
  // moves the view by (0.4, 0.2).
  Player()->Camera()->MoveCamera(before.x - m_RecoilToAdd.x, before.y - m_RecoilToAdd.y);
  if (LengthSquared(m_RecoilToAdd) < kSettledRecoil) m_RecoilControlActive = false;
}

// One factor for both axes keeps the direction of the return. The floor matters on a long frame,
// where a share above 1 would otherwise turn the debt around.
void ProjectileWeaponRecoil::RemoveRecoil(Vec2& recoil, float amount) { recoil *= std::max(1 - amount, 0.0F); }

}  // namespace Brackfell
