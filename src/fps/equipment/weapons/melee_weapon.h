#pragma once

#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "fps/equipment/equipment_item.h"
#include "fps/equipment/weapons/melee_weapon_info.h"

namespace Brackfell {

/// A blade or club. Each swing sweeps a sphere along the view and strikes the first thing in its way.
class MeleeWeapon : public EquipmentItem {
 public:
  float m_警报 = 1;  ///< Alarm: how many metres away enemies hear a swing.

  static void Describe(engine::Type<MeleeWeapon>& type);

  void Initialize(engine::Ref<EquipmentHandler> handler) override;
  bool TryUseOnce(const std::vector<engine::Ray>& rays, int useType) override;
  bool TryUseContinuously(const std::vector<engine::Ray>& rays, int useType) override;

  /// Update melee weapon durability: the wear of one hit on the item that was swung.
  static void f_更新近战武器耐久(const std::shared_ptr<Items::Item>& swung);

 protected:
  /// How long the first swing keeps the next one waiting.
  float FirstCooldown() const { return swings.empty() ? 0 : swings.front()->Cooldown; }

 private:
  using SwingData = MeleeWeaponInfo::SwingData;

  SwingData& ChooseSwing();
  engine::Routine LandBlow(SwingData* swing, std::shared_ptr<Items::Item> swung);
  void SphereCast(const engine::Ray& ray, SwingData& swing, const std::shared_ptr<Items::Item>& swung);
  void KickCamera(const RecoilForce& force) const;

  engine::Ref<MeleeWeaponInfo> m_MW;
  std::vector<SwingData*> swings;  ///< Those of the settings, in an order that choosing may change.
  int m_LastFreeSwing = 0;
  float m_NextResetSwingSelectionTime = 0;
};

}  // namespace Brackfell
