#pragma once

// The actions of an item's own menu.

#include <vector>

#include "data/actions/s_action.h"

namespace engine {
class AudioClip;
}

namespace engine::ui {
class Sprite;
}

namespace Thornvale {

class CraftData;
class SData;

/// Eats or drinks one unit.
class ActionEat : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
};

/// Drops the whole stack.
class ActionDrop : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
};

/// Puts an item on, or takes off one that is worn.
class ActionEquip : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
};

/// Enters build mode for what the item places.
class ActionBuild : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
};

/// The same for a seed.
class ActionPlant : public ActionBuild {
 public:
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
};

/// Moves the smaller half of a stack into the lowest empty slot.
class ActionSplit : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
};

/// Shows the item's description as a page.
class ActionRead : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
};

/// Shows a picture.
class ActionReadImage : public SAction {
 public:
  engine::Ref<engine::ui::Sprite> image;

  static void Describe(engine::Type<ActionReadImage>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
};

/// Unlocks recipes.
class ActionLearn : public SAction {
 public:
  engine::Ref<engine::AudioClip> learn_audio;
  bool destroy_on_learn = true;
  std::vector<engine::Ref<CraftData>> learn_list;

  static void Describe(engine::Type<ActionLearn>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
};

/// Trades one unit for what is inside.
class ActionOpen : public SAction {
 public:
  std::vector<engine::Ref<SData>> items;  ///< Items, which are certain, and loot rows, each drawn by itself.

  static void Describe(engine::Type<ActionOpen>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
};

/// Opens the field-event window.
class EnterEvent : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
};

}  // namespace Thornvale
