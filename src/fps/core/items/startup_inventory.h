#pragma once

#include <string>
#include <vector>

#include "fps/core/entity/entity_component.h"
#include "fps/core/items/item_generator.h"

namespace Brackfell {

/// Puts authored items into the containers of the inventory beside it.
class StartupInventory : public EntityComponent {
 public:
  /// The items for the container of one name.
  struct ItemContainerStartupItems {
    std::string Name;
    Items::ItemGeneratorList StartupItems;

    static void Describe(engine::Type<ItemContainerStartupItems>& type);
  };

  std::vector<ItemContainerStartupItems> m_ItemContainersStartupItems;

  static void Describe(engine::Type<StartupInventory>& type);

  void OnEntityStart() override;
};

}  // namespace Brackfell
