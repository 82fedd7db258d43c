#pragma once

#include "data/items/item_enums.h"
#include "engine/scene/component.h"

namespace Thornvale {

class PlayerCharacter;

/// A point of the player's body that holds the model of an equipped item.
class EquipAttach : public engine::Component {
 public:
  EquipSlot slot = EquipSlot::None;
  EquipSide side = EquipSide::Default;
  float scale = 1;

  static void Describe(engine::Type<EquipAttach>& type);

  engine::Ref<PlayerCharacter> GetCharacter() const { return character; }

 private:
  void OnCreated() override;

  engine::Ref<PlayerCharacter> character;
};

}  // namespace Thornvale
