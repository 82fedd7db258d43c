#pragma once

#include <functional>
#include <string>

#include "survival_ui/items/item_slot_panel.h"

namespace Thornvale {

class CraftData;
class GroupData;
class MixingPot;

/// The window of a mixing pot: cells for ingredients, and a button that makes the first recipe that they cover.
class MixingPanel : public ItemSlotPanel {
 public:
  engine::Ref<ItemSlot> result_slot;  ///< Not one of `slots`.
  engine::Ref<engine::ui::Button> mix_button;

  /// Said when the ingredients cover none of the pot's recipes.
  static constexpr char kNoRecipeMessage[] = "锅里的食材凑不成任何一道菜。";

  static void Describe(engine::Type<MixingPanel>& type);
  static engine::Ref<MixingPanel> Get() { return _instance; }

  void ShowMixing(engine::Ref<PlayerCharacter> character, engine::Ref<MixingPot> pot, const std::string& uid);
  void Hide(bool instant = false) override;
  void RefreshPanel() override;
  const std::string& GetStorageUID() const { return inventory_uid; }

  /// There is an ingredient, and no product is waiting.
  bool CanMix() const;
  /// Whether the ingredients cover the cost. A filler must be there on top of the named items of its group.
  bool CanCraft(engine::Ref<CraftData> item, bool skip_near = false) const;
  bool HasItem(engine::Ref<ItemData> item, int quantity) const;
  bool HasItemInGroup(engine::Ref<GroupData> group, int quantity) const;

  void OnClickMix();
  void MixItems();
  void PayCraftingCost(engine::Ref<CraftData> item);
  void RemoveItem(engine::Ref<ItemData> item, int quantity);
  void RemoveItemInGroup(engine::Ref<GroupData> group, int quantity);
  void RemoveAll();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnClickResult(engine::Ref<UISlot> slot);
  void HandOverProduct();
  void RemoveMatching(const std::function<bool(const ItemData&)>& matches, int quantity);

  engine::Ref<PlayerCharacter> player;
  engine::Ref<MixingPot> mixing_pot;
  engine::Ref<ItemData> crafed_item;  ///< Made and not yet taken. No save holds it.

  static inline engine::Ref<MixingPanel> _instance;
};

}  // namespace Thornvale
