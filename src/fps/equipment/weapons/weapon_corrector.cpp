/*
 * Shows on a weapon's model how many rounds are left. Initialize fills the cartridge list, and
 * must come before OnSelected, which listens to the ammo count and the start of a reload and draws
 * the magazine afresh; OnDisabled takes both listeners off. A shot hides one cartridge, and the
 * shot that empties the magazine also sets a flag and a time. OnLateFrame reads these two and
 * shifts the moving parts until a reload clears the flag.
 */
#include "fps/equipment/weapons/weapon_corrector.h"

#include "engine/prelude.h"
#include "fps/core/items/item.h"
#include "fps/equipment/equipment_handler.h"
#include "fps/equipment/weapons/cartridge_object.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(WeaponCorrector);

// An offset may stay zero: UpdateMovingParts then leaves that half of the pose alone.
void WeaponCorrector::MovingPartsCorrector::MovingPart::Describe(Type<MovingPart>& type) {
  type.Field("MovingPartTransform", &MovingPart::MovingPartTransform).Required();
  type.Field("EmptyPosition", &MovingPart::EmptyPosition);
  type.Field("EmptyRotation", &MovingPart::EmptyRotation);
}

void WeaponCorrector::MovingPartsCorrector::Describe(Type<MovingPartsCorrector>& type) {
  type.Field("MoveDelay", &MovingPartsCorrector::MoveDelay);
  type.Field("MovingParts", &MovingPartsCorrector::MovingParts);
}

void WeaponCorrector::CartridgeCorrector::Describe(Type<CartridgeCorrector>& type) {
  // Without a template, Initialize leaves this list as it finds it, so cartridges set here stay in
  // use.
  type.Field("Cartridges", &CartridgeCorrector::Cartridges);
  type.Field("CartridgeTemplate", &CartridgeCorrector::CartridgeTemplate);
  type.Field("CartridgeTransforms", &CartridgeCorrector::CartridgeTransforms);
  type.Field("ReloadReverseOrderUpdate", &CartridgeCorrector::ReloadReverseOrderUpdate);
  type.Field("ReloadUpdateDelay", &CartridgeCorrector::ReloadUpdateDelay);
}

void WeaponCorrector::Describe(Type<WeaponCorrector>& type) {
  type.Field("m_MovingPartsCorrector", &WeaponCorrector::m_MovingPartsCorrector);
  type.Field("m_CartridgeCorrector", &WeaponCorrector::m_CartridgeCorrector);
}

void WeaponCorrector::Initialize(Ref<EquipmentItem> item) {
  m_Weapon = item.As<ProjectileWeapon>();
  auto& corrector = m_CartridgeCorrector;
  if (!corrector.CartridgeTemplate) return;
  // Emptied first, so that a second call does not list two cartridges for one seat.
  corrector.Cartridges.clear();
  for (const auto seat : corrector.CartridgeTransforms) {
    corrector.Cartridges.push_back(Instantiate(corrector.CartridgeTemplate, seat));
  }
}

void WeaponCorrector::OnSelected() {
  m_Weapon->CurrentAmmoInfo.AddChangeListener(this, &WeaponCorrector::OnAmmoChanged);
  m_Weapon->Player()->Reload.AddStartListener(this, &WeaponCorrector::OnReload);
  if (const auto cartridge = m_CartridgeCorrector.CartridgeTemplate) cartridge->SetFOV(m_Weapon->EModel().TargetFOV());
  // One model stands for every gun of its kind, and may still show the magazine of the last one.
  if (m_Weapon->AmmoEnabled()) ShowMagazine(m_Weapon->EHandler()->Item()->f_当前子弹数());
}

void WeaponCorrector::OnDisabled() {
  // There is no weapon yet if the object is disabled before Initialize.
  if (!m_Weapon) return;
  m_Weapon->CurrentAmmoInfo.RemoveChangeListener(this);
  if (const auto player = m_Weapon->Player()) player->Reload.RemoveStartListener(this);
}

bool WeaponCorrector::IsReloading() const { return m_Weapon->Player()->Reload.Active(); }

bool WeaponCorrector::WasFired(ProjectileWeapon::AmmoInfo ammo) const {
  // A shot lowers the count, as from 8 to 7. A rise is a refill, and a fall while reloading is not
  // taken for a shot.
  return ammo.CurrentInMagazine < m_Weapon->CurrentAmmoInfo.PrevVal().CurrentInMagazine && !IsReloading();
}

void WeaponCorrector::ShowMagazine(int rounds) {
  // All are hidden first, because ShowLoadedCartridges turns cartridges on but never off.
  for (const auto cartridge : m_CartridgeCorrector.Cartridges) cartridge->ChangeState(false);
  ShowLoadedCartridges(rounds);
  m_UpdateMovingParts = rounds == 0;
}

void WeaponCorrector::ShowLoadedCartridges(int count) {
  const auto& cartridges = m_CartridgeCorrector.Cartridges;
  // The model may have fewer seats than the magazine has rounds: 30 rounds on 5 seats show 5.
  for (int i = 0; i < count && i < std::ssize(cartridges); ++i) cartridges[i]->ChangeState(true);
}

void WeaponCorrector::OnAmmoChanged(ProjectileWeapon::AmmoInfo ammo) {
  if (!WasFired(ammo)) return;
  const int rounds = ammo.CurrentInMagazine;
  const auto& cartridges = m_CartridgeCorrector.Cartridges;
  // The count after the shot is the index of the round that left: with 7 of 8 remaining,
  // cartridges[7] is hidden. With 5 seats, nothing changes until 4 rounds remain.
  if (rounds >= 0 && rounds < std::ssize(cartridges)) cartridges[rounds]->ChangeState(false);
  // Once the flag is set, a further report of zero does not start the delay again.
  if (rounds != 0 || m_UpdateMovingParts) return;
  m_UpdateMovingParts = true;
  m_CanUpdateMovingPartsTime = Time::Now() + m_MovingPartsCorrector.MoveDelay;
}

// Shows the rounds that the magazine will hold once the reload is done: those in it and what the inventory can add.
void WeaponCorrector::OnReload() {
  m_UpdateMovingParts = false;
  const auto [loaded, stored] = m_Weapon->CurrentAmmoInfo.Get();
  // The count is fixed when the reload starts: a magazine of 30 with 5 loaded and 10 stored will
  // show 15, even if the ammo changes during the delay.
  After(m_CartridgeCorrector.ReloadUpdateDelay,
        [this, count = std::min(m_Weapon->MagazineSize(), loaded + stored)] { ShowLoadedCartridges(count); });
}

void WeaponCorrector::OnLateFrame() {
  if (m_UpdateMovingParts && m_CanUpdateMovingPartsTime < Time::Now()) UpdateMovingParts();
}

void WeaponCorrector::UpdateMovingParts() const {
  for (const auto& [part, position, rotation] : m_MovingPartsCorrector.MovingParts) {
    // The offset is added to the pose of this frame. A slide posed at 0 with an offset of -0.03
    // ends at -0.03 each time, provided the animation has put it back to 0 in between.
    if (!Approximately(position, kZero)) part->SetLocalPosition(part->LocalPosition() + position);
    if (!Approximately(rotation, kZero)) part->SetLocalEulerAngles(part->LocalEulerAngles() + rotation);
  }
}

}  // namespace Brackfell
