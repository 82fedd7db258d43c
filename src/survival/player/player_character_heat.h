#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/instances.h"

namespace Thornvale {

class PlayerCharacter;

/// Moves the player's body temperature toward that of the surroundings, and lets the cold cost health.
class PlayerCharacterHeat : public engine::Component {
 public:
  engine::Curve m_四季温度曲线;  ///< Seasonal temperature offset, by day of the game.
  engine::Curve m_一天温度曲线;  ///< Temperature by hour of the day.
  float global_heat = 25;        ///< Of the surroundings; follows the two curves.
  float global_heat_weight = 1;  ///< Against the weights of nearby heat sources.
  float heat_change_speed = 25;  ///< Degrees a game hour, while warming.
  float cold_resist = 0;
  float cold_threshold = 10;
  float damage_threshold = 5;
  float damage_hp_loss = -20;  ///< Change of health per game hour below `damage_threshold`.

  static void Describe(engine::Type<PlayerCharacterHeat>& type);

  static engine::Ref<PlayerCharacterHeat> Get(int player_id = 0);
  static const std::vector<engine::Ref<PlayerCharacterHeat>>& GetAll() { return character_list.All(); }
  /// Holds until the next physics step.
  static void SetGlobalHeat(float value);

  bool IsCold() const;
  bool IsColdDamage() const;

 private:
  void OnCreated() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnDestroyed() override;

  float Temperature() const;
  float TargetTemperature() const;

  static inline engine::Instances<PlayerCharacterHeat> character_list;

  engine::Ref<PlayerCharacter> character;
};

}  // namespace Thornvale
