/*
 * Shows the state of the projectile weapon in hand and hides the panel for other equipment and for
 * weapons without ammunition. OnChangeItem is the hub: it moves the listeners from the old weapon
 * to the new one and then refreshes the ammunition count, the bullet row and the fire mode. After
 * that, ammunition changes and fire mode changes arrive through their own listeners. The bullet
 * images are created once at attachment and reused for every weapon, which hides those it does not
 * need.
 */
#include "fps/ui/hud/ui_weapon_info.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "fps/core/entity/player.h"
#include "fps/core/items/item.h"
#include "fps/core/items/item_database.h"
#include "fps/core/items/item_info.h"
#include "fps/equipment/equipment_handler.h"

using namespace engine;

namespace Brackfell::UserInterface {

using FireMode = ProjectileWeaponInfo::FireMode;

ENGINE_REGISTER(UI_WeaponInfo);

void UI_WeaponInfo::AmmoAmountDisplayer::BulletDisplayer::Describe(Type<BulletDisplayer>& type) {
  type.Field("BulletItem", &BulletDisplayer::BulletItem);
  type.Field("BulletSpriteSize", &BulletDisplayer::BulletSpriteSize);
  type.Field("LayoutGroupSpacing", &BulletDisplayer::LayoutGroupSpacing);
  type.Field("XOffset", &BulletDisplayer::XOffset);
  type.Field("BulletLineWidth", &BulletDisplayer::BulletLineWidth);
}

void UI_WeaponInfo::AmmoAmountDisplayer::Describe(Type<AmmoAmountDisplayer>& type) {
  type.Field("StorageTxt", &AmmoAmountDisplayer::StorageTxt).Required();
  type.Field("ReloadMessage", &AmmoAmountDisplayer::ReloadMessage).Required();
  type.Field("MaxMagSize", &AmmoAmountDisplayer::MaxMagSize);
  type.Field("LowAmmoPercent", &AmmoAmountDisplayer::LowAmmoPercent);
  type.Field("AmmoTypeProperty", &AmmoAmountDisplayer::AmmoTypeProperty);
  type.Field("BulletsLayoutGroup", &AmmoAmountDisplayer::BulletsLayoutGroup);
  type.Field("BulletTemplateImg", &AmmoAmountDisplayer::BulletTemplateImg);
  type.Field("NormalBulletColor", &AmmoAmountDisplayer::NormalBulletColor);
  type.Field("LowAmmoBulletColor", &AmmoAmountDisplayer::LowAmmoBulletColor);
  type.Field("BulletConsumedColor", &AmmoAmountDisplayer::BulletConsumedColor);
  type.Field("BulletDisplayers", &AmmoAmountDisplayer::BulletDisplayers);
}

void UI_WeaponInfo::FireModeDisplayer::Describe(Type<FireModeDisplayer>& type) {
  type.Field("FireModeImage", &FireModeDisplayer::FireModeImage).Required();
  type.Field("FireModeProperty", &FireModeDisplayer::FireModeProperty);
  type.Field("SafetyModeSprite", &FireModeDisplayer::SafetyModeSprite);
  type.Field("SemiAutoModeSprite", &FireModeDisplayer::SemiAutoModeSprite);
  type.Field("FullAutoModeSprite", &FireModeDisplayer::FullAutoModeSprite);
  type.Field("BurstModeSprite", &FireModeDisplayer::BurstModeSprite);
}

Ref<ui::Sprite> UI_WeaponInfo::FireModeDisplayer::SpriteOf(int mode) const {
  switch (static_cast<FireMode>(mode)) {
    case FireMode::Safety: return SafetyModeSprite;
    case FireMode::SemiAuto: return SemiAutoModeSprite;
    case FireMode::Burst: return BurstModeSprite;
    case FireMode::FullAuto: return FullAutoModeSprite;
    // Keeps the image as it is, because UpdateFireModeUI assigns whatever comes back.
    default: return FireModeImage->sprite;
  }
}

void UI_WeaponInfo::Describe(Type<UI_WeaponInfo>& type) {
  type.Field("m_Animator", &UI_WeaponInfo::m_Animator).Required();
  type.Field("m_WeaponIconImg", &UI_WeaponInfo::m_WeaponIconImg).Required();
  type.Field("m_AmmoDisplayer", &UI_WeaponInfo::m_AmmoDisplayer);
  type.Field("m_FireModeDisplayer", &UI_WeaponInfo::m_FireModeDisplayer);
  type.Method("f_换弹", &UI_WeaponInfo::f_换弹);
}

void UI_WeaponInfo::OnPostAttachment() {
  Player()->ActiveEquipmentItem.AddChangeListener(this, &UI_WeaponInfo::OnChangeItem);
  Player()->ChangeUseMode.AddListener(this, &UI_WeaponInfo::UpdateFireModeUI);
  // The row is optional. Without a template BulletImages stays empty, ShownBullets answers 0 and
  // the loops over the row do nothing.
  if (m_AmmoDisplayer.BulletTemplateImg) CreateBullets();
}

// Needs BulletsLayoutGroup as well as the template, since the copies are placed under its owner.
void UI_WeaponInfo::CreateBullets() {
  AmmoAmountDisplayer& row = m_AmmoDisplayer;
  for (int i = 0; i < row.MaxMagSize; ++i) {
    row.BulletImages.push_back(Instantiate(row.BulletTemplateImg, row.BulletsLayoutGroup->Owner()));
  }
  // Comes after the loop, so that the copies are made from a template that is still enabled.
  row.BulletTemplateImg->SetEnabled(false);
  m_BulletsLayoutGroupRct = ui::Rect::Of(*row.BulletsLayoutGroup->Owner());
}

// Only asks the player to start reloading; the panel itself changes nothing here.
void UI_WeaponInfo::f_换弹() { Player()->Reload.TryStart(); }

void UI_WeaponInfo::OnChangeItem(Ref<EquipmentItem> item) {
  // Must run before m_Weapon is replaced, or the old weapon would go on updating the panel.
  if (m_Weapon) {
    m_Weapon->CurrentAmmoInfo.RemoveChangeListener(this);
    m_Weapon->EHandler()->OnChangeItem.RemoveListener(this);
  }
  // Equipment that is not a projectile weapon gives null here, which hides the panel below.
  m_Weapon = Ref<ProjectileWeapon>::Checked(item);
  // Holds back the shot animation during the first refresh, and is cleared once that is done.
  m_IsNewWeapon = true;
  const bool uses_ammo = m_Weapon && m_Weapon->AmmoEnabled();
  m_Animator->SetBool(animHash_Show, uses_ammo);
  if (!uses_ammo) return;

  m_WeaponIconImg->sprite = m_Weapon->EHandler()->Item()->Info()->Icon();
  m_Weapon->CurrentAmmoInfo.AddChangeListener(this, &UI_WeaponInfo::UpdateAmmoAmountUI);
  // Two guns of one kind are one equipment item, but each keeps its own fire mode.
  m_Weapon->EHandler()->OnChangeItem.AddListener(this, &UI_WeaponInfo::UpdateFireModeUI);
  UpdateAmmoAmountUI(m_Weapon->CurrentAmmoInfo.Get());
  UpdateAmmoTypeUI();
  UpdateFireModeUI();
  m_IsNewWeapon = false;
}

bool UI_WeaponInfo::IsLow(int inMagazine) const {
  const float size = static_cast<float>(m_Weapon->MagazineSize());
  // At 30 percent of a 30-round magazine the limit is 9: 9 rounds are low, 10 are not. An empty
  // magazine is low too.
  return static_cast<float>(inMagazine) <= m_AmmoDisplayer.LowAmmoPercent / 100 * size;
}

// With 30 images, a magazine of 20 uses 20 of them and one of 100 uses all 30.
int UI_WeaponInfo::ShownBullets() const {
  return std::min(m_Weapon->MagazineSize(), static_cast<int>(m_AmmoDisplayer.BulletImages.size()));
}

void UI_WeaponInfo::UpdateAmmoAmountUI(ProjectileWeapon::AmmoInfo ammo) {
  if (!m_Weapon) return;
  const int loaded = ammo.CurrentInMagazine;
  // A count below the previous one is taken as a shot. A weapon just drawn may still carry such a
  // pair from its last use, which is why m_IsNewWeapon is tested as well.
  const bool has_fired = loaded < m_Weapon->CurrentAmmoInfo.PrevVal().CurrentInMagazine;
  if (has_fired && !m_IsNewWeapon) m_Animator->SetTrigger(animHash_ammoConsumed);

  const AmmoAmountDisplayer& row = m_AmmoDisplayer;
  const Color loaded_color = IsLow(loaded) ? row.LowAmmoBulletColor : row.NormalBulletColor;
  const int shown = ShownBullets();
  for (int i = 0; i < shown; ++i)
    row.BulletImages[i]->color = i < shown - loaded ? row.BulletConsumedColor : loaded_color;
  row.StorageTxt->text = std::to_string(ammo.CurrentInStorage);
  UpdateReloadMessage(loaded);
}

void UI_WeaponInfo::UpdateReloadMessage(int inMagazine) {
  m_AmmoDisplayer.ReloadMessage->Owner()->SetActive(IsLow(inMagazine));
}

// Goes from the weapon's ammunition property to an item id, from there to the item, and by the
// item's name to a layout. If a step finds nothing, the method ends before it has changed the row.
// m_Weapon must be set, as OnChangeItem sees to.
void UI_WeaponInfo::UpdateAmmoTypeUI() {
  const AmmoAmountDisplayer& row = m_AmmoDisplayer;
  const auto property = m_Weapon->EHandler()->Item()->GetProperty(row.AmmoTypeProperty);
  const auto ammunition = property ? Items::ItemDatabase::GetItemById(property->ItemId()) : nullptr;
  // The rect is set only by CreateBullets, so null means that there is no bullet row to lay out.
  if (!ammunition || !m_BulletsLayoutGroupRct) return;
  const auto layout =
      std::ranges::find(row.BulletDisplayers, ammunition->Name(), &AmmoAmountDisplayer::BulletDisplayer::BulletItem);
  if (layout == row.BulletDisplayers.end()) return;

  for (int i = 0; i < std::ssize(row.BulletImages); ++i) {
    ui::Image& bullet = *row.BulletImages[i];
    bullet.sprite = ammunition->Icon();
    // Images beyond this weapon's magazine are switched off, not destroyed, as a later weapon may
    // need them.
    bullet.Owner()->SetActive(i < ShownBullets());
    bullet.Owner()->SetLocalScale(Vec3(layout->BulletSpriteSize, 1));
  }
  m_BulletsLayoutGroupRct->SetWidth(layout->BulletLineWidth);
  row.BulletsLayoutGroup->spacing = layout->LayoutGroupSpacing;
  row.BulletsLayoutGroup->padding.right = static_cast<float>(layout->XOffset);
}

void UI_WeaponInfo::UpdateFireModeUI() {
  // The use mode listener stays on the player whatever is in hand, so this can run without a
  // weapon.
  if (!m_Weapon) return;
  const auto item = m_Weapon->EHandler()->Item();
  const auto mode = item ? item->GetProperty(m_FireModeDisplayer.FireModeProperty) : nullptr;
  // An item without the fire mode property gets a transparent image, and the last sprite stays in
  // place unseen.
  m_FireModeDisplayer.FireModeImage->color = mode ? kWhite : kClear;
  if (!mode) return;
  m_Animator->SetTrigger(animHash_FireModeChanged);
  m_FireModeDisplayer.FireModeImage->sprite = m_FireModeDisplayer.SpriteOf(mode->Integer());
}

}  // namespace Brackfell::UserInterface
