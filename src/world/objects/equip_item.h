#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Thornvale {

class EquipAttach;
class ItemData;
class PlayerCharacter;

/// Stands for an item while it is equipped, and carries its attack settings. The object itself stays out of sight.
class EquipItem : public engine::Component {
 public:
  engine::Ref<ItemData> data;
  std::string attack_melee_anim = "Attack";
  std::string attack_ranged_anim = "Shoot";
  bool override_timing = false;  ///< The two times below replace the player's own.
  float attack_windup = 0.7f;    ///< Seconds until the hit.
  float attack_windout = 0.4f;   ///< Seconds after it.
  engine::Ref<engine::SceneObject> child_left;
  engine::Ref<engine::SceneObject> child_right;

  engine::Ref<EquipAttach> target;
  engine::Ref<EquipAttach> target_left;
  engine::Ref<EquipAttach> target_right;
  engine::Vec3 start_scale = engine::kOne;

  static void Describe(engine::Type<EquipItem>& type);

  engine::Ref<PlayerCharacter> GetCharacter() const;

 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

  void SetTorchPose(bool raised) const;
};

}  // namespace Thornvale
