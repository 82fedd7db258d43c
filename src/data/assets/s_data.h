#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace Thornvale {

/// Root of the data rows that can be dropped, spawned or given: items, recipes, spawns and loot.
class SData : public engine::Asset {};

/// A data row that saves refer to by its id.
class IdData : public SData {
 public:
  std::string id;  ///< The asset's name, unless another is authored.

  static void Describe(engine::Type<IdData>& type);

 protected:
  void OnLoaded() override;
};

/// So many of a data row, as in the starting contents of a chest.
struct SDataCount {
  engine::Ref<SData> itemData;
  int count = 1;

  static void Describe(engine::Type<SDataCount>& type);
};

/// The first of `rows` with this id, or nothing.
template <class Row>
engine::Ref<Row> FindById(const std::vector<engine::Ref<Row>>& rows, const std::string& id) {
  for (const engine::Ref<Row>& row : rows) {
    if (row->id == id) return row;
  }
  return {};
}

}  // namespace Thornvale
