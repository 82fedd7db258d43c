/*
 * Draws one cell from what its panel hands it, and answers which inventory entry the cell stands
 * for. `SetSlot` and `SetSlotCustom` both pass through `Draw`, which resets the optional pieces,
 * so durability and filter have to be set after them on each redraw. The lookups run the other
 * way: they ask the parent panel for its inventory and use the cell's own index. The selected cell
 * is also published on `TheUI`, in one reference that the cells share.
 */
#include "survival_ui/items/item_slot.h"

#include "data/items/inventory_data.h"
#include "data/items/item_data.h"
#include "data/settings/asset_manager.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "survival_ui/items/item_slot_panel.h"
#include "survival_ui/the_ui.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr int kBackgroundChild = 1;
constexpr int kLowestTier = 1;
constexpr float kKeyHoverOpacity = 0.8f;  ///< Of the highlight's own.

void SetShown(Ref<Component> piece, bool shown) {
  if (piece) piece->SetEnabled(shown);
}

}  // namespace

ENGINE_REGISTER(ItemSlot);

void ItemSlot::Describe(Type<ItemSlot>& type) {
  type.Base<UISlot>();
  type.Field("icon", &ItemSlot::icon).Required();
  type.Field("value", &ItemSlot::value).Required();
  type.Field("title", &ItemSlot::title);
  type.Field("dura", &ItemSlot::dura);
  type.Field("m_售卖价格", &ItemSlot::m_售卖价格);
  type.Field("default_icon", &ItemSlot::default_icon);
  type.Field("highlight", &ItemSlot::highlight);
  type.Field("filter", &ItemSlot::filter);
}

void ItemSlot::OnCreated() {
  UISlot::OnCreated();
  animator = GetComponent<Animator>();
  // Index 1 exists only from two children on; a cell with fewer keeps `bg` empty and `Draw` skips
  // it.
  if (Owner()->ChildCount() > kBackgroundChild) bg = Owner()->Child(kBackgroundChild)->GetComponent<ui::Image>();
  if (highlight) highlight_opacity = highlight->color.a;
}

void ItemSlot::OnFrame() {
  UISlot::OnFrame();
  DrawHighlight();
}

void ItemSlot::OnDisabled() {
  UISlot::OnDisabled();
  PublishSelection(false);  // Nothing redraws a closed panel.
}

void ItemSlot::SetSlot(Ref<CraftData> data, int count, bool is_selected) {
  // Compared before `item` and `quantity` are overwritten, so that redrawing an unchanged stack
  // does not replay the animation.
  const bool gained = data && (data != item || count != quantity);
  item = data;
  if (data) {
    Draw(data->icon, AssetManager::f_物品名称(*data), count, is_selected);
  } else {
    Draw(nullptr, "", 0, false);
    // Has to follow `Draw`, which hides this piece.
    SetShown(default_icon, true);
  }
  DrawPrice();
  // Takes the field, not the argument: an empty cell has just been drawn unselected, whatever the
  // caller asked for.
  PublishSelection(selected);
  if (gained) AnimateGain();
}

void ItemSlot::SetSlotCustom(Ref<ui::Sprite> picture, const std::string& name, int count, bool is_selected) {
  // Cleared before `Draw`, which then falls back on the lowest tier's background.
  item = nullptr;
  Draw(picture, name, count, is_selected);
}

void ItemSlot::Draw(Ref<ui::Sprite> picture, const std::string& name, int count, bool is_selected) {
  Show();
  quantity = count;
  durability = 0;
  selected = is_selected;
  if (bg) bg->sprite = AssetManager::GetTier(item ? item->level : kLowestTier).m_图标;
  icon->sprite = picture;
  icon->SetEnabled(static_cast<bool>(picture));
  value->text = std::to_string(count);
  // A single item shows no number; the text appears from 2 on.
  value->SetEnabled(count > 1);
  if (title) title->text = name;
  SetShown(title, selected);
  SetShown(default_icon, false);
  SetShown(dura, false);
  SetShown(filter, false);
  DrawHighlight();
}

void ItemSlot::DrawPrice() {
  if (!m_售卖价格) return;
  const std::shared_ptr<InventoryItemData> entry = item ? GetInventoryItem() : nullptr;
  if (entry) m_售卖价格->text = fmt::format("{}    ", entry->sellCost());  // The blanks leave room for a coin.
  m_售卖价格->Owner()->SetActive(entry != nullptr);
}

void ItemSlot::DrawHighlight() {
  if (!highlight) return;
  highlight->Owner()->SetActive(selected || key_hover);
  // Scaled from the opacity read in `OnCreated`, not from the current one, which would fade
  // further with each frame. An authored 0.5 gives 0.4 under the key hover and 0.5 when selected.
  highlight->color.a = selected ? highlight_opacity : kKeyHoverOpacity * highlight_opacity;
}

// An unselected cell withdraws only its own entry. Cells are redrawn one after another, so
// clearing without that test would erase what another cell has just published.
void ItemSlot::PublishSelection(bool is_selected) {
  const Ref<TheUI> root = TheUI::Get();
  if (!root) return;
  if (is_selected) {
    root->m_选择格子 = this;
  } else if (root->m_选择格子 == this) {
    root->m_选择格子 = nullptr;
  }
}

void ItemSlot::SetDurability(int percent, bool show_value) {
  durability = static_cast<float>(percent);
  if (!dura) return;
  dura->SetEnabled(show_value);
  dura->text = fmt::format("{}%", percent);
}

void ItemSlot::SetFilter(int filter_level) {
  if (!filter) return;
  filter->SetEnabled(filter_level > kNoFilter);
  if (filter_level == kYellowFilter) filter->color = TheUI::Get()->filter_yellow;
  if (filter_level == kRedFilter) filter->color = TheUI::Get()->filter_red;
}

// Changes only the flag and the title. The highlight follows in the next `OnFrame`, and nothing is
// published until `SetSlot` runs again.
void ItemSlot::Select() {
  selected = true;
  ShowTitle();
}

void ItemSlot::Unselect() {
  selected = false;
  SetShown(title, false);
}

void ItemSlot::ShowTitle() { SetShown(title, true); }

void ItemSlot::AnimateGain() {
  if (animator) animator->SetTrigger("Gain");
}

Ref<ItemData> ItemSlot::GetItem() const { return item.As<ItemData>(); }

std::string ItemSlot::GetInventoryUID() const {
  const Ref<ItemSlotPanel> panel = parent.As<ItemSlotPanel>();
  return panel ? panel->GetInventoryUID() : "";
}

std::shared_ptr<InventoryData> ItemSlot::GetInventory() const {
  const Ref<ItemSlotPanel> panel = parent.As<ItemSlotPanel>();
  return panel ? panel->GetInventory() : nullptr;
}

std::shared_ptr<InventoryItemData> ItemSlot::GetInventoryItem() const {
  const std::shared_ptr<InventoryData> inventory = GetInventory();
  return inventory ? inventory->GetInventoryItem(index) : nullptr;
}

bool ItemSlot::IsInventorySlot() const { return index >= 0 && GetInventory(); }

}  // namespace Thornvale
