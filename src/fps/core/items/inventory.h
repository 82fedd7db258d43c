#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fps/core/entity/entity_component.h"
#include "fps/core/events/message.h"
#include "fps/core/items/item_container.h"

namespace Brackfell {

/// The player's item containers. The holster and the bag pouch are as large as the survival inventories have room.
class Inventory : public EntityComponent {
 public:
  using Flags = Items::ItemContainerFlags;

  static constexpr char kHolster[] = "Holster";
  static constexpr char kBagPouch[] = "Bag Pouch";
  static constexpr char kHealsPouch[] = "Heals Pouch";

  static inline int _背包初始空间 = 0;    ///< Bag initial space: the size given to the bag pouch.
  static inline int _武器栏初始空间 = 0;  ///< Weapon bar initial space: the size given to the holster.

  Message<> ContainerChanged;
  std::vector<Items::ContainerGenerator> m_InitialContainers;

  static void Describe(engine::Type<Inventory>& type);

  /// The inventory that was created last.
  static engine::Ref<Inventory> Instance() { return instance; }

  const std::vector<engine::Ref<Items::ItemContainer>>& Containers();
  const std::vector<Items::ContainerGenerator>& StartupContainers() const { return m_InitialContainers; }
  std::vector<std::string> GetAllContainerNames() const;
  engine::Ref<Items::ItemContainer> GetContainerWithName(const std::string& name);
  engine::Ref<Items::ItemContainer> BagContainer() { return GetContainerWithName(kBagPouch); }
  engine::Ref<Items::ItemContainer> GetContainerWithFlags(Flags flags);
  bool HasContainerWithFlags(Flags flags) { return static_cast<bool>(GetContainerWithFlags(flags)); }
  /// Takes in a container that something else owns, or lets go of it.
  void AddContainer(engine::Ref<Items::ItemContainer> container, bool add);

  /// Offers the item to each matching container in turn.
  bool AddItem(std::shared_ptr<Items::Item> item, Flags flags);
  /// These two use the first matching container only, and answer how many it took.
  int AddItem(const std::string& itemName, int amountToAdd, Flags flags);
  int AddItem(int id, int amountToAdd, Flags flags);

  bool RemoveItem(std::shared_ptr<Items::Item> item);
  /// These two answer how many were removed.
  int RemoveItemsWithID(int id, int amountToRemove, Flags flags);
  int RemoveItemsWithName(std::string itemName, int amountToRemove, Flags flags);

  int GetItemCount(const std::string& itemName) { return CountAll(itemName); }
  int GetItemCount(int id) { return CountAll(id); }
  engine::Ref<Items::ItemSlot> GetItemSlot(const std::shared_ptr<Items::Item>& item) const;

 private:
  void OnCreated() override;
  void SetupContainers();
  void SizeFromSave();
  void Watch(engine::Ref<Items::ItemContainer> container);

  int CountAll(const auto& nameOrId) {
    int count = 0;
    for (const auto container : Containers()) count += container->GetItemCount(nameOrId);
    return count;
  }
  int RemoveFromMatching(const auto& nameOrId, int amount, Flags flags);

  static inline engine::Ref<Inventory> instance;

  bool is_set_up = false;
  std::vector<std::unique_ptr<Items::ItemContainer>> m_SavableContainers;
  std::vector<engine::Ref<Items::ItemContainer>> m_AllContainers;
};

}  // namespace Brackfell
