#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "fps/core/bridge/inventory_manager.h"

namespace Brackfell {
class Inventory;
}

namespace Thornvale {
class InventoryData;
struct InventoryItemData;
}  // namespace Thornvale

/// Returns what the first-person player holds to the survival save, in memory: the inverse of `InventoryManager`'s
/// fill. What was not carried into the fight is left alone, and what was goes back to the slot that it came from.
class WriteBack {
 public:
  explicit WriteBack(const InventoryManager& fill);

  void Run();

 private:
  using Entry = std::shared_ptr<Thornvale::InventoryItemData>;

  const InventoryManager::Carried* OriginOf(const Entry& entry) const;
  void ReturnHolster();
  /// A fight settled from the death panel: the weapon that the death knocked from the hand still lies there, and was
  /// never given up.
  void ReturnDroppedOnDeath();
  /// Whether the entry has its slot already: a pickup that was just taken up may still be about this frame.
  bool IsPlaced(const Entry& entry) const;
  void ReturnBagPouch();
  void ReturnKit() const;
  void StowHomeless() const;

  const InventoryManager& fill;
  engine::Ref<Brackfell::Inventory> inventory;
  std::shared_ptr<Thornvale::InventoryData> bar;
  // What has no slot of its own. It is placed last, so that it takes nobody else's.
  std::vector<std::pair<int, Entry>> moved_weapons;           ///< With their holster slots.
  std::vector<std::pair<std::string, int>> loose_ammunition;  ///< Item ids and counts.
};
