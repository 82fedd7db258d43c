/*
 * Turns the cylinder on after each shot by easing m_CyllinderRot towards m_NewCyllinderRot in
 * every late frame. A shot moves the target after a delay, and a reload sets both angles back to
 * zero.
 */
#include "fps/equipment/weapons/revolver_cyllinder_corrector.h"

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(RevolverCyllinderCorrector);

void RevolverCyllinderCorrector::CyllinderCorrector::Describe(Type<CyllinderCorrector>& type) {
  type.Field("Cyllinder", &CyllinderCorrector::Cyllinder).Required();
  type.Field("RotationAxis", &CyllinderCorrector::RotationAxis);
  type.Field("RotationDelay", &CyllinderCorrector::RotationDelay);
  type.Field("RotationSpeed", &CyllinderCorrector::RotationSpeed);
  type.Field("ReloadResetCyllinderDelay", &CyllinderCorrector::ReloadResetCyllinderDelay);
}

void RevolverCyllinderCorrector::Describe(Type<RevolverCyllinderCorrector>& type) {
  type.Base<WeaponCorrector>();
  type.Field("m_CyllinderCorrector", &RevolverCyllinderCorrector::m_CyllinderCorrector);
}

void RevolverCyllinderCorrector::OnAmmoChanged(ProjectileWeapon::AmmoInfo ammo) {
  WeaponCorrector::OnAmmoChanged(ammo);
  if (!WasFired(ammo)) return;
  After(m_CyllinderCorrector.RotationDelay, [this] {
    // Checked after the delay, so a reload begun meanwhile stops the step. With the cylinder at 60
    // and a step of 60, the target becomes 120.
    if (!IsReloading()) m_NewCyllinderRot = m_CyllinderRot + m_CyllinderCorrector.RotationAxis;
  });
}

void RevolverCyllinderCorrector::OnReload() {
  WeaponCorrector::OnReload();
  After(m_CyllinderCorrector.ReloadResetCyllinderDelay, [this] {
    m_CyllinderRot = kZero;
    // Both are cleared together, or the cylinder would visibly turn back.
    m_NewCyllinderRot = kZero;
  });
}

void RevolverCyllinderCorrector::OnLateFrame() {
  WeaponCorrector::OnLateFrame();
  // At speed 10 and a frame of 0.02 seconds, a fifth of the rest is covered: from 0 towards 60 it
  // reaches 12, then 21.6.
  m_CyllinderRot = Lerp(m_CyllinderRot, m_NewCyllinderRot, m_CyllinderCorrector.RotationSpeed * Time::Delta());
  m_CyllinderCorrector.Cyllinder->Rotate(m_CyllinderRot);
}

}  // namespace Brackfell
