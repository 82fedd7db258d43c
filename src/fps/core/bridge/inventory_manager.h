#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Brackfell {
class Humanoid;
}

namespace Thornvale {
class InventoryData;
struct InventoryItemData;
}  // namespace Thornvale

/// Fills the first-person containers from the survival save, and remembers what it took for the write-back.
class InventoryManager : public engine::Component {
 public:
  /// A survival entry that went into the fight.
  struct Carried {
    std::shared_ptr<Thornvale::InventoryData> inventory;
    int slot = 0;
    std::shared_ptr<Thornvale::InventoryItemData> entry;
    int holster_slot = -1;  ///< -1 for ammunition.
  };

  engine::Ref<Brackfell::Humanoid> humanoid;

  static void Describe(engine::Type<InventoryManager>& type);

  const std::vector<Carried>& CarriedEntries() const { return carried; }
  /// Whether the first-aid kit's doses are in the heals pouch.
  bool CarriesKit() const { return carries_kit; }

 private:
  void OnFirstFrame() override;
  void FillHolster(const std::shared_ptr<Thornvale::InventoryData>& bar);
  void FillBagPouch(const std::shared_ptr<Thornvale::InventoryData>& source);
  void FillHealsPouch();

  std::vector<Carried> carried;
  bool carries_kit = false;
};
