#pragma once

// Actions on constructions, ponds and whatever can be broken.

#include <string>

#include "data/actions/a_action.h"

namespace Thornvale {

class GroupData;

/// Takes a construction or a creature back into the inventory. What it stores is spilled.
class ActionTake : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// Fishes one of a provider's items out of the water.
class ActionFish : public SAction {
 public:
  engine::Ref<GroupData> fishing_rod;  ///< An item of this group must be equipped.
  float fish_time = 3;                 ///< Seconds.

  static void Describe(engine::Type<ActionFish>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// Drinks straight from the water.
class ActionDrinkPond : public SAction {
 public:
  float drink_hp = 0;
  float drink_hunger = 0;
  float drink_thirst = 0;
  float drink_happiness = 0;  ///< Goes to the energy, 精神.

  static void Describe(engine::Type<ActionDrinkPond>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// Arms a sprung trap again.
class ActionSetTrap : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// Attacks the object.
class ActionAttack : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// Breaks the object with one gesture, whatever its hit points.
class ActionDestroy : public AAction {
 public:
  std::string animation;  ///< A trigger of the player's animator.

  static void Describe(engine::Type<ActionDestroy>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// Opens a chest.
class ActionStorage : public AAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

}  // namespace Thornvale
