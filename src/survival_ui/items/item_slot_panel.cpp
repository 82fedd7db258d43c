// Binding and drawing. The gestures are in item_slot_panel_gestures.cpp.

#include "survival_ui/items/item_slot_panel.h"

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/save/player_data.h"
#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "survival_ui/items/item_slot.h"
#include "survival_ui/kit/player_panel.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

// Durability, in percent.
constexpr int kPristine = 100;
constexpr int kHalfSpoilt = 50;
constexpr int kGoingOff = 40;
constexpr int kNearlySpoilt = 20;

}  // namespace

ENGINE_REGISTER(ItemSlotPanel);

void ItemSlotPanel::Describe(Type<ItemSlotPanel>& type) {
  type.Base<UISlotPanel>();
  type.Field("limit_one_item", &ItemSlotPanel::limit_one_item);
}

Ref<ItemSlotPanel> ItemSlotPanel::Get(InventoryType type) {
  return slot_panels.First([&](Ref<ItemSlotPanel> panel) { return panel->inventory_type == type; });
}

Ref<ItemSlotPanel> ItemSlotPanel::Get(const std::string& uid) {
  return slot_panels.First([&](Ref<ItemSlotPanel> panel) { return panel->inventory_uid == uid; });
}

Ref<ItemSlot> ItemSlotPanel::GetSelectedSlotInAllPanels() {
  for (const Ref<ItemSlotPanel> panel : GetAll()) {
    if (const Ref<ItemSlot> slot = panel->GetSelectedSlot()) return slot;
  }
  return nullptr;
}

Ref<ItemSlot> ItemSlotPanel::GetDragSlotInAllPanels() {
  for (const Ref<ItemSlotPanel> panel : GetAll()) {
    if (const Ref<ItemSlot> slot = panel->GetDragSlot()) return slot;
  }
  return nullptr;
}

void ItemSlotPanel::CancelSelectionAll() {
  for (const Ref<ItemSlotPanel> panel : GetAll()) panel->CancelSelection();
}

// At 60 percent an item that wears shows its durability and one that spoils does not; at 50 both
// do. The percentage is worked out before `HasDurability` is tested, so it is also asked of items
// that have none.
bool ItemSlotPanel::ShouldShowDurability(Ref<ItemData> item, float durability) {
  const int percent = item->GetDurabilityPercent(durability);
  const bool spoils = item->durability_type == DurabilityType::Spoilage;
  return item->HasDurability() && (spoils ? percent <= kHalfSpoilt : percent < kPristine);
}

// The red limit is tested first because its range lies inside the yellow one: 20 gives red, 21 to
// 40 yellow, and 41 no tint.
int ItemSlotPanel::GetFilterLevel(Ref<ItemData> item, float durability) {
  if (!item->HasDurability() || item->durability_type != DurabilityType::Spoilage) return ItemSlot::kNoFilter;
  const int percent = item->GetDurabilityPercent(durability);
  if (percent <= kNearlySpoilt) return ItemSlot::kRedFilter;
  return percent <= kGoingOff ? ItemSlot::kYellowFilter : ItemSlot::kNoFilter;
}

void ItemSlotPanel::OnCreated() {
  UISlotPanel::OnCreated();
  // Listed from creation until `OnDestroyed`, so the static lookups cover hidden panels as well.
  slot_panels.Add(this);
  HideSlots();
}

void ItemSlotPanel::OnFrame() {
  UISlotPanel::OnFrame();
  // Repeated because the player, or the inventory a derived panel waits for, may not exist yet on
  // the first frame. Overrides must therefore bear being run again after they have succeeded.
  InitPanel();
}

void ItemSlotPanel::OnDestroyed() {
  UISlotPanel::OnDestroyed();
  slot_panels.Remove(this);
}

void ItemSlotPanel::InitPanel() {
  // Fills only a gap, so a player given by `SetPlayer` or `OpenStorage` is not replaced.
  if (!current_player) current_player = PlayerOf(HudAbove(*this));
}

// A cell's position in `slots` is the key into the inventory. With a size of 10 and 15 cells,
// empty cells 0 to 9 are drawn empty and 10 to 14 are hidden, but a stack that lies at 12 is still
// drawn.
void ItemSlotPanel::RefreshPanel() {
  const std::shared_ptr<InventoryData> inventory = GetInventory();
  if (!inventory) return;
  for (int position = 0; position < std::ssize(slots); ++position) {
    ItemSlot& cell = *slots[position].As<ItemSlot>();
    if (DrawStack(cell, inventory->GetInventoryItem(position))) continue;
    // Past the size, only a cell that still holds an item is cleared. `SetSlot` shows the cell
    // again, so `Hide` has to come after it.
    if (position < inventory_size || cell.item) cell.SetSlot(nullptr, 0);
    if (position >= inventory_size) cell.Hide();
  }
  const Ref<ItemSlot> selected = GetSelectedSlot();
  // The selected stack may have been used up or moved since the last refresh. Keeping the
  // selection would spend the next click on merging from an empty cell.
  if (selected && !selected->GetItem()) CancelSelection();
}

bool ItemSlotPanel::DrawStack(ItemSlot& cell, const std::shared_ptr<InventoryItemData>& entry) const {
  const Ref<ItemData> data = entry ? entry->GetItem() : nullptr;
  if (!data) return false;
  // Goes before the next two calls, since it hides the durability and the tint that they set.
  cell.SetSlot(data, entry->quantity, cell.index == selected_slot);
  cell.SetDurability(data->GetDurabilityPercent(entry->durability), ShouldShowDurability(data, entry->durability));
  cell.SetFilter(GetFilterLevel(data, entry->durability));
  return true;
}

void ItemSlotPanel::SetInventory(InventoryType type, const std::string& uid, int size) {
  inventory_type = type;
  inventory_uid = uid;
  inventory_size = size;
  // The lookup uses the type and uid assigned above, so it has to come after them. If no inventory
  // is found, the size is kept in the panel alone.
  if (const std::shared_ptr<InventoryData> inventory = GetInventory()) inventory->size = size;
}

std::shared_ptr<InventoryData> ItemSlotPanel::GetInventory() const {
  return InventoryData::Get(inventory_type, inventory_uid);
}

// Turns false once `SetInventory` has given the panel a type, so an `InitPanel` that tests it each
// frame binds only once.
bool ItemSlotPanel::AwaitsPlayerInventory() const {
  return !IsInventorySet() && current_player && PlayerData::Get()->HasInventory(current_player->player_id);
}

void ItemSlotPanel::ShowPlayerInventory(InventoryType type, const InventoryData& inventory) {
  // Uid and size both come from the inventory itself, so writing the size back leaves it as it
  // was.
  SetInventory(type, inventory.uid, inventory.size);
  Show(true);
  RefreshPanel();
}

void ItemSlotPanel::OpenStorage(Ref<PlayerCharacter> player, const std::string& uid, int size) {
  SetInventory(InventoryType::Storage, uid, size);
  // Replaces the player found through the HUD, so later moves and reach checks are made for
  // whoever opened the storage.
  current_player = player;
  Show(false);
  RefreshPanel();
}

// The type stays `Storage`, so `IsInventorySet` still answers true and the closed panel is not
// taken for one that waits for a player's inventory.
void ItemSlotPanel::UnbindStorage() {
  SetInventory(InventoryType::Storage, "", 0);
  CancelSelection();
}

// Without a source or a player there is nothing to measure, and the panel stays open.
void ItemSlotPanel::HideIfOutOfReach(Ref<Selectable> source) {
  if (!visible || !source || !current_player) return;
  // Measured as the use range is: from its middle, a wide chest would close as soon as it opened.
  const Vec3 spot = source->GetClosestInteractPoint(current_player->Position());
  if (IsOutOfReach(*source, spot, current_player)) Hide(false);
}

int ItemSlotPanel::GetPlayerID() const { return IdOf(current_player); }

Ref<ItemSlot> ItemSlotPanel::GetSlotByIndex(int slot_index) const { return GetSlot(slot_index).As<ItemSlot>(); }

Vec3 ItemSlotPanel::GetSlotWorldPosition(int slot_index) const {
  const Ref<UISlot> slot = GetSlot(slot_index);
  return slot ? slot->Position() : kZero;
}

}  // namespace Thornvale
