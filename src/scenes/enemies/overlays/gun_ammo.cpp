/*
 * Polls the motor in each late frame, after the frame's other changes, and refreshes the text and
 * its visibility.
 */
#include "scenes/enemies/overlays/gun_ammo.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/weapons/base_gun.h"

using namespace engine;

namespace Mirelock {

ENGINE_REGISTER(GunAmmo);

void GunAmmo::Describe(engine::Type<GunAmmo>& type) {
  type.Field("Motor", &GunAmmo::Motor);
  type.Field("HideWhenDead", &GunAmmo::HideWhenDead);
  type.Field("HideWhenNone", &GunAmmo::HideWhenNone);
}

void GunAmmo::OnCreated() { _text = GetComponent<ui::Text>(); }

void GunAmmo::OnLateFrame() {
  const Ref<BaseGun> gun = Motor && Motor->IsEquipped ? Motor->Weapon.Gun() : nullptr;
  if (gun) _text->text = fmt::format("{} {}", gun->Name, gun->LoadedBulletsLeft());
  const bool isDead = Motor && !Motor->IsAlive;
  // A dead motor hides the text if `HideWhenDead` is set, even with a gun in hand. Without a gun
  // and with `HideWhenNone` off, the last text written stays.
  _text->SetEnabled(!(isDead && HideWhenDead) && (gun || !HideWhenNone));
}

}  // namespace Mirelock
