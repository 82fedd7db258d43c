#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/describable.h"
#include "engine/reflect/enum_info.h"
#include "fps/core/util/item_selection.h"

namespace Brackfell::Items {

class ItemInfo;

/// An authored choice of an item and a count.
struct ItemGenerator {
  enum class Method { Specific, RandomFromCategory, Random };

  Method GenerateMethod = Method::Specific;
  std::string Category;
  std::string Name;
  std::array<int, 2> CountRange{1, 100};  ///< Both ends are included.

  static void Describe(engine::Type<ItemGenerator>& type);

  /// Nothing if the name or category is unknown.
  engine::Ref<ItemInfo> DrawItem() const;
  int DrawCount() const;
};

ENGINE_ENUM(ItemGenerator::Method, Specific, RandomFromCategory, Random);

using ItemGeneratorList = std::vector<ItemGenerator>;

}  // namespace Brackfell::Items
