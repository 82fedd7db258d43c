#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/describable.h"
#include "engine/reflect/enum_info.h"
#include "fps/core/events/message.h"
#include "fps/core/events/value.h"
#include "fps/core/items/item_slot.h"

namespace engine {
class SceneObject;
}

namespace Brackfell::Items {

class ItemInfo;

enum class ItemContainerFlags { Storage = 1, Holster = 2, External = 4, Everything = -1 };
ENGINE_ENUM(ItemContainerFlags, Storage, Holster, External, Everything);

/// The authored description of a container.
struct ContainerGenerator {
  std::string m_Name;
  ItemContainerFlags m_Flag = ItemContainerFlags::Storage;
  int m_Size = 1;
  bool m_OneStackPerItem = false;
  std::vector<std::string> m_ValidCategories;  ///< All, if empty.
  std::vector<std::string> m_RequiredProperties;

  static void Describe(engine::Type<ContainerGenerator>& type);

  const std::string& Name() const { return m_Name; }
  int Size() const { return m_Size; }
  void SetSize(int size) { m_Size = size; }
  std::unique_ptr<class ItemContainer> GenerateContainer(engine::Ref<engine::SceneObject> parent) const;
};

/// A fixed number of slots, perhaps none, for the items that it accepts.
class ItemContainer : public engine::Object {
 public:
  static constexpr int kNoSlot = -1;

  Value<int> SelectedSlot;  ///< Kept among the slots; 0 when there are none.
  Message<engine::Ref<ItemSlot>> Changed;

  ItemContainer(ContainerGenerator description, engine::Ref<engine::SceneObject> transform);
  ItemContainer(const ItemContainer&) = delete;
  ItemContainer& operator=(const ItemContainer&) = delete;

  const std::string& Name() const { return description.m_Name; }
  ItemContainerFlags Flag() const { return description.m_Flag; }
  engine::Ref<engine::SceneObject> Transform() const { return m_Transform; }
  /// Whether every bit of its flag is among `flags`.
  bool Matches(ItemContainerFlags flags) const;

  int Count() const { return static_cast<int>(m_Slots.size()); }
  const std::vector<engine::Ref<ItemSlot>>& Slots() const { return m_Slots; }
  /// Empty for an index outside the slots.
  engine::Ref<ItemSlot> Slot(int index) const;
  engine::Ref<ItemSlot> FirstEmptySlot() const;

  bool AllowsItem(engine::Ref<ItemInfo> itemInfo) const;
  bool AllowsItem(const std::shared_ptr<Item>& item) const;

  /// These make new items, and answer how many were placed.
  int AddItem(engine::Ref<ItemInfo> itemInfo, int amount);
  int AddItem(const std::string& name, int amount);
  int AddItem(int id, int amount);
  /// Places this very item, or merges it into stacks. If not all of it fits, it keeps the rest and the answer is false.
  bool AddItem(std::shared_ptr<Item> item);
  /// Moves a slot's item here; with no room, it changes places with the item in the first slot.
  bool AddOrSwap(const ItemContainer& sourceContainer, engine::Ref<ItemSlot> sourceSlot);

  /// These two answer how many were removed.
  int RemoveItem(const std::string& name, int amount);
  int RemoveItem(int id, int amount);
  bool RemoveItem(const std::shared_ptr<Item>& item);

  int GetItemCount(const std::string& name) const;
  int GetItemCount(int id) const;
  bool ContainsItem(const std::shared_ptr<Item>& item) const { return GetPositionOfItem(item) != kNoSlot; }
  int GetPositionOfItem(const std::shared_ptr<Item>& item) const;
  int GetSlotIndexForItem(int id) const;

 private:
  using ItemTest = std::function<bool(const Item&)>;

  static int AddItemToSlot(engine::Ref<ItemSlot> slot, engine::Ref<ItemInfo> itemInfo, int amount);
  int IndexWhere(const ItemTest& matches) const;
  int CountWhere(const ItemTest& matches) const;
  int RemoveWhere(const ItemTest& matches, int amount);

  ContainerGenerator description;
  engine::Ref<engine::SceneObject> m_Transform;
  std::vector<ItemSlot> owned_slots;
  std::vector<engine::Ref<ItemSlot>> m_Slots;
};

}  // namespace Brackfell::Items
