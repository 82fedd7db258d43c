#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "fps/core/events/message.h"
#include "fps/core/items/item_property.h"

namespace Thornvale {
struct InventoryItemData;
class ItemData;
}  // namespace Thornvale

namespace Brackfell::Items {

class ItemInfo;

/// One stack of a first-person item. Slots, pickups and the player's hand share it.
class Item : public engine::Object {
 public:
  Message<engine::Ref<ItemProperty>> PropertyChanged;
  Message<> StackChanged;
  std::shared_ptr<Thornvale::InventoryItemData> sur_Item;  ///< The survival entry that it mirrors, if any.

  /// `count` is brought within the definition's stack size.
  explicit Item(engine::Ref<ItemInfo> itemInfo, int count = 1);
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;

  /// Nothing, and a warning, for an unknown name.
  static std::shared_ptr<Item> Create(const std::string& name, int count = 1);

  engine::Ref<ItemInfo> Info() const;
  int Id() const { return m_Id; }
  const std::string& Name() const { return m_Name; }
  std::string ToString() const;
  /// The survival row of `sur_Item`, or nothing.
  engine::Ref<Thornvale::ItemData> getItemData() const;

  int CurrentStackSize() const { return m_CurrentStackSize; }
  /// Takes any size.
  void SetCurrentStackSize(int size);

  const std::deque<ItemProperty>& Properties() const { return m_Properties; }
  engine::Ref<ItemProperty> GetProperty(std::string_view name) const;
  bool HasProperty(std::string_view name) const { return static_cast<bool>(GetProperty(name)); }
  bool TryGetProperty(std::string_view name, engine::Ref<ItemProperty>& property) const;

  /// Current durability.
  engine::Ref<ItemProperty> f_当前耐久() const { return GetProperty(kDurability); }
  /// Current bullets.
  engine::Ref<ItemProperty> f_当前子弹() const { return GetProperty(kAmmo); }
  /// Current bullet count, or 0.
  int f_当前子弹数() const { return m_无弹药() ? 0 : f_当前子弹()->Integer(); }
  /// No durability: it does not wear.
  bool m_无耐久() const { return !HasProperty(kDurability); }
  /// Zero durability: worn out, or it does not wear.
  bool m_零耐久() const { return m_无耐久() || f_当前耐久()->Float() <= 0; }
  /// No ammunition: it is not loaded with anything.
  bool m_无弹药() const { return !HasProperty(kAmmo); }
  /// It wears, and is worn out.
  bool IsBroken() const { return !m_无耐久() && m_零耐久(); }

  /// Gives an item that has no survival entry a new one of that row.
  void EnsureSurvivalEntry(engine::Ref<Thornvale::ItemData> row);
  /// The same, of the row whose title is its name.
  void EnsureSurvivalEntry();

 private:
  int m_Id;
  std::string m_Name;
  int m_CurrentStackSize;
  std::deque<ItemProperty> m_Properties;
};

}  // namespace Brackfell::Items
