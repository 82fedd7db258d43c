#pragma once

#include "scenes/enemies/weapons/base_gun.h"

namespace Mirelock {

/// A gun with a magazine and a reserve. It takes its figures from the item that the player would loot.
class Gun : public BaseGun {
 public:
  int MagazineSize = 10;
  int LoadedBullets = 10;
  int BulletInventory = 10000;

  static void Describe(engine::Type<Gun>& type);

  bool CanLoad() const override { return BulletInventory > 0 && !IsFullyLoaded(); }
  int LoadedBulletsLeft() const override { return LoadedBullets; }
  bool IsFullyLoaded() const override { return LoadedBullets >= MagazineSize; }
  float LoadPercentage() const override;
  /// The bullets left in the old magazine are lost.
  bool LoadMagazine() override;
  bool LoadBullet() override;
  void Consume() override { --LoadedBullets; }

 private:
  void OnFirstFrame() override;

  engine::Routine AdoptItem();
};

}  // namespace Mirelock
