#pragma once

#include <memory>
#include <string>

#include "survival_ui/kit/ui_slot.h"

namespace Thornvale {

class CraftData;
class InventoryData;
class ItemData;
struct InventoryItemData;

/// The cell that shows one stack, a recipe or a cost. Item actions take it to learn which stack they act on.
class ItemSlot : public UISlot {
 public:
  /// The tints of `SetFilter`.
  static constexpr int kNoFilter = 0;
  static constexpr int kYellowFilter = 1;
  static constexpr int kRedFilter = 2;

  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> value;  ///< The quantity.
  // The rest of the pieces are optional.
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> dura;           ///< The durability, in percent.
  engine::Ref<engine::ui::Text> m_售卖价格;     ///< Sale price.
  engine::Ref<engine::ui::Image> default_icon;  ///< Shown while it is empty.
  engine::Ref<engine::ui::Image> highlight;
  engine::Ref<engine::ui::Image> filter;

  engine::Ref<CraftData> item;  ///< What it shows; change it through `SetSlot`.
  int quantity = 0;

  static void Describe(engine::Type<ItemSlot>& type);

  /// An empty `data` empties the cell.
  void SetSlot(engine::Ref<CraftData> data, int count, bool is_selected = false);
  void SetSlotCustom(engine::Ref<engine::ui::Sprite> picture, const std::string& name, int count,
                     bool is_selected = false);
  void SetDurability(int percent, bool show_value);
  void SetFilter(int filter_level);
  void Select();
  void Unselect();
  void ShowTitle();
  void AnimateGain();

  engine::Ref<CraftData> GetCraftable() const { return item; }
  engine::Ref<ItemData> GetItem() const;
  int GetQuantity() const { return quantity; }
  float GetDurability() const { return durability; }

  /// These are empty unless the cell lies in an item panel that is bound to an inventory.
  std::string GetInventoryUID() const;
  std::shared_ptr<InventoryData> GetInventory() const;
  std::shared_ptr<InventoryItemData> GetInventoryItem() const;
  /// Whether it stands for a slot of an inventory, unlike a recipe or a product.
  bool IsInventorySlot() const;

 protected:
  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  void Draw(engine::Ref<engine::ui::Sprite> picture, const std::string& name, int count, bool is_selected);
  void DrawPrice();
  void DrawHighlight();
  void PublishSelection(bool is_selected);

  engine::Ref<engine::ui::Image> bg;  ///< The tier's background: the cell's second child.
  engine::Ref<engine::Animator> animator;
  float durability = 0;  ///< Percent.
  float highlight_opacity = 1;
};

}  // namespace Thornvale
