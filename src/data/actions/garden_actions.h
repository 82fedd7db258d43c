#pragma once

// Harvesting, watering and digging.

#include "data/actions/a_action.h"

namespace Thornvale {

class GroupData;

/// Picks a plant's ripe fruit.
class ActionHarvest : public AAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// Cuts a plant back to its first stage, for its loot.
class ActionCutPlant : public AAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// Waters a plant. A can that does not count its uses is emptied at once.
class ActionWaterPlant : public AAction {
 public:
  engine::Ref<GroupData> required_item;  ///< An item of this group must be equipped.

  static void Describe(engine::Type<ActionWaterPlant>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// Digs up the dig spot that was tapped.
class ActionDigAuto : public AAction {
 public:
  engine::Ref<GroupData> required_item;  ///< An item of this group must be equipped.

  static void Describe(engine::Type<ActionDigAuto>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// From the menu of a tool in hand: digs up the nearest dig spot, or else the nearest plant.
class ActionDig : public SAction {
 public:
  float dig_range = 2;  ///< Metres.

  static void Describe(engine::Type<ActionDig>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
};

}  // namespace Thornvale
