#pragma once

// Actions that bring an item together with another, or with a world object.

#include "data/actions/m_action.h"

namespace engine {
class AudioClip;
}

namespace Thornvale {

/// Cuts one unit up with the other item, a blade.
class ActionCut : public MAction {
 public:
  engine::Ref<ItemData> cut_item;

  static void Describe(engine::Type<ActionCut>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                engine::Ref<ItemSlot> slot_other) override;
};

/// Cooks one unit over a fire.
class ActionCook : public MAction {
 public:
  engine::Ref<ItemData> cooked_item;
  float duration = 0.5f;  ///< Seconds.

  static void Describe(engine::Type<ActionCook>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                engine::Ref<Selectable> select) override;
};

/// Fills a container at a source that never runs dry.
class ActionFill : public MAction {
 public:
  engine::Ref<ItemData> filled_item;

  static void Describe(engine::Type<ActionFill>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                engine::Ref<Selectable> select) override;
};

/// Fills a container with one of a provider's items.
class ActionFillProvider : public MAction {
 public:
  engine::Ref<ItemData> filled_item;

  static void Describe(engine::Type<ActionFillProvider>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                   engine::Ref<Selectable> select) override;
};

/// Puts a batch into a furnace.
class ActionFurnace : public MAction {
 public:
  engine::Ref<ItemData> melt_item;
  int item_quantity_in = 1;
  int item_quantity_out = 1;
  float duration = 1;  ///< Game hours.

  static void Describe(engine::Type<ActionFurnace>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                   engine::Ref<Selectable> select) override;
};

/// Feeds one unit to a fire pit.
class ActionAddFuel : public MAction {
 public:
  static constexpr char kSoundChannel[] = "fire";

  float range = 2;                            ///< Not read: the fire pit's own use range applies.
  engine::Ref<engine::AudioClip> fuel_audio;  ///< Played as the fuel goes in.

  static void Describe(engine::Type<ActionAddFuel>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                engine::Ref<Selectable> select) override;
};

/// Makes a worn item or one of the player's constructions as new, for one use of the kit.
class ActionRepair : public MAction {
 public:
  float duration = 0.5f;  ///< Seconds.

  static void Describe(engine::Type<ActionRepair>& type);

  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                engine::Ref<ItemSlot> slot_other) override;
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                   engine::Ref<ItemSlot> slot_other) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                   engine::Ref<Selectable> select) override;
};

}  // namespace Thornvale
