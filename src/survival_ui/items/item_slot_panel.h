#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/items/item_enums.h"
#include "survival_ui/kit/ui_slot_panel.h"

namespace Thornvale {

class InventoryData;
class ItemData;
class MAction;
class PlayerCharacter;
class Selectable;
struct InventoryItemData;

/// Shows one inventory, and turns gestures on its cells into selecting, using, merging and moving stacks. At most one
/// cell is selected in all item panels together.
class ItemSlotPanel : public UISlotPanel {
 public:
  static constexpr int kNoSelection = -1;

  bool limit_one_item = false;  ///< Different stacks swap only if each is a single item.
  engine::Event<engine::Ref<ItemSlot>> onSelectSlot;
  engine::Event<engine::Ref<ItemSlot>, engine::Ref<ItemSlot>> onMergeSlot;  ///< Either may be empty.

  static void Describe(engine::Type<ItemSlotPanel>& type);

  static const std::vector<engine::Ref<ItemSlotPanel>>& GetAll() { return slot_panels.All(); }
  static engine::Ref<ItemSlotPanel> Get(InventoryType type);
  static engine::Ref<ItemSlotPanel> Get(const std::string& uid);
  static engine::Ref<ItemSlot> GetSelectedSlotInAllPanels();
  static engine::Ref<ItemSlot> GetDragSlotInAllPanels();
  static void CancelSelectionAll();

  /// Tools show their wear from the first scratch, food only once it is half gone.
  static bool ShouldShowDurability(engine::Ref<ItemData> item, float durability);
  /// How far food has spoiled, for `ItemSlot::SetFilter`.
  static int GetFilterLevel(engine::Ref<ItemData> item, float durability);

  /// Finds the player, if it has none yet. Called every frame.
  virtual void InitPanel();
  void RefreshPanel() override;

  /// Also writes `size` into the inventory.
  void SetInventory(InventoryType type, const std::string& uid, int size);
  std::shared_ptr<InventoryData> GetInventory() const;
  const std::string& GetInventoryUID() const { return inventory_uid; }
  bool IsInventorySet() const { return inventory_type != InventoryType::None; }

  void SetPlayer(engine::Ref<PlayerCharacter> player) { current_player = player; }
  engine::Ref<PlayerCharacter> GetPlayer() const { return current_player; }
  bool IsPlayerSet() const { return static_cast<bool>(current_player); }
  int GetPlayerID() const;

  bool HasSlotSelected() const { return selected_slot >= 0; }
  int GetSelectedSlotIndex() const { return selected_slot; }
  engine::Ref<ItemSlot> GetSelectedSlot() const { return GetSlotByIndex(selected_slot); }
  engine::Ref<ItemSlot> GetSlotByIndex(int slot_index) const;
  /// Zero if there is no such cell.
  engine::Vec3 GetSlotWorldPosition(int slot_index) const;
  void CancelSelection() { selected_slot = kNoSelection; }
  /// Also every other selection of the player's HUD.
  void CancelPlayerSelection();

  /// Selects the cell's stack, or merges the selected stack into the cell.
  void OnClick(engine::Ref<UISlot> slot);
  /// Uses the cell's stack.
  void OnClickRight(engine::Ref<UISlot> slot);

  /// Runs the merge action that either stack has for the other, or else moves the first.
  void MergeSlots(engine::Ref<ItemSlot> source, engine::Ref<ItemSlot> clicked_slot);
  void DoMergeAction(engine::Ref<MAction> action, engine::Ref<ItemSlot> slot_action, engine::Ref<ItemSlot> slot_other);
  void MoveItem(engine::Ref<ItemSlot> from, engine::Ref<ItemSlot> to);
  /// Takes that many from the cell's stack.
  void UseItem(engine::Ref<ItemSlot> slot, int quantity);

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  /// Draws the entry, and answers false, with the cell untouched, if there is none or its item is unknown.
  bool DrawStack(ItemSlot& cell, const std::shared_ptr<InventoryItemData>& entry) const;
  /// Whether the panel has yet to be bound to one of its player's own inventories, and now can be.
  bool AwaitsPlayerInventory() const;
  void ShowPlayerInventory(InventoryType type, const InventoryData& inventory);
  /// Binds a storage inventory and fades in.
  void OpenStorage(engine::Ref<PlayerCharacter> player, const std::string& uid, int size);
  void UnbindStorage();
  void HideIfOutOfReach(engine::Ref<Selectable> source);

  engine::Ref<PlayerCharacter> current_player;
  InventoryType inventory_type = InventoryType::None;
  std::string inventory_uid;
  int inventory_size = 99;  ///< Empty cells from this one on are hidden.
  int selected_slot = kNoSelection;

 private:
  void OnDragStart(engine::Ref<UISlot> slot);
  void OnDragEnd(engine::Ref<UISlot> slot);
  void OnDragTo(engine::Ref<UISlot> slot, engine::Ref<UISlot> target);
  void OnCancel(engine::Ref<UISlot> slot);
  bool TryMergeAction(engine::Ref<ItemSlot> slot_action, engine::Ref<ItemSlot> slot_other);

  static inline engine::Instances<ItemSlotPanel> slot_panels;
};

}  // namespace Thornvale
