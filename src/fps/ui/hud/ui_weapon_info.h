#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "fps/equipment/weapons/projectile_weapon.h"
#include "fps/ui/user_interface_behaviour.h"

namespace engine::ui {
class Grid;
class Image;
class Rect;
class Sprite;
class Text;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

/// The firearm in hand: its icon, a bullet for each round of its magazine, the rounds in storage and the fire mode.
class UI_WeaponInfo : public UserInterfaceBehaviour {
 public:
  /// The bullet row, which drains from its start.
  struct AmmoAmountDisplayer {
    /// The row's layout for one kind of ammunition.
    struct BulletDisplayer {
      std::string BulletItem;
      engine::Vec2 BulletSpriteSize;  ///< A scale.
      engine::Vec2 LayoutGroupSpacing;
      int XOffset = 0;  ///< The right margin.
      float BulletLineWidth = 0;

      static void Describe(engine::Type<BulletDisplayer>& type);
    };

    engine::Ref<engine::ui::Text> StorageTxt;
    int MaxMagSize = 30;  ///< Of a larger magazine, the row shows the last rounds.
    float LowAmmoPercent = 30;
    std::string AmmoTypeProperty = "Ammo Type";
    engine::Ref<engine::ui::Grid> BulletsLayoutGroup;
    engine::Ref<engine::ui::Image> BulletTemplateImg;
    engine::Color NormalBulletColor = engine::kWhite;
    engine::Color LowAmmoBulletColor = engine::kRed;
    engine::Color BulletConsumedColor = engine::kBlack;
    std::vector<BulletDisplayer> BulletDisplayers;
    engine::Ref<engine::ui::Image> ReloadMessage;
    std::vector<engine::Ref<engine::ui::Image>> BulletImages;

    static void Describe(engine::Type<AmmoAmountDisplayer>& type);
  };

  struct FireModeDisplayer {
    engine::Ref<engine::ui::Image> FireModeImage;
    std::string FireModeProperty;
    engine::Ref<engine::ui::Sprite> SafetyModeSprite;
    engine::Ref<engine::ui::Sprite> SemiAutoModeSprite;
    engine::Ref<engine::ui::Sprite> FullAutoModeSprite;
    engine::Ref<engine::ui::Sprite> BurstModeSprite;

    static void Describe(engine::Type<FireModeDisplayer>& type);

    /// The present sprite, for a value that is no mode.
    engine::Ref<engine::ui::Sprite> SpriteOf(int mode) const;
  };

  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::ui::Image> m_WeaponIconImg;
  AmmoAmountDisplayer m_AmmoDisplayer;
  FireModeDisplayer m_FireModeDisplayer;

  static void Describe(engine::Type<UI_WeaponInfo>& type);

  void OnPostAttachment() override;

  /// Reload.
  void f_换弹();

 private:
  static inline const engine::Name animHash_FireModeChanged{"Fire Mode Changed"};
  static inline const engine::Name animHash_ammoConsumed{"Ammo Consumed"};
  static inline const engine::Name animHash_Show{"Show"};

  void CreateBullets();
  void OnChangeItem(engine::Ref<EquipmentItem> item);
  void UpdateAmmoAmountUI(ProjectileWeapon::AmmoInfo ammo);
  void UpdateAmmoTypeUI();
  void UpdateFireModeUI();
  void UpdateReloadMessage(int inMagazine);
  bool IsLow(int inMagazine) const;
  int ShownBullets() const;

  bool m_IsNewWeapon = false;
  engine::Ref<ProjectileWeapon> m_Weapon;
  engine::Ref<engine::ui::Rect> m_BulletsLayoutGroupRct;
};

}  // namespace Brackfell::UserInterface
