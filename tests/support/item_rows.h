#pragma once

#include <fmt/format.h>

#include "data/items/item_data.h"
#include "support/fixture.h"

namespace support {

/// Adds an item with the given fields to the item table, as loaded from "`id`.yaml".
inline engine::Ref<Thornvale::ItemData> AddItemRow(const std::string& id, std::string_view fields = "") {
  const auto item = engine::Content::BuildAsset<Thornvale::ItemData>(fmt::format("{{{}}}", fields));
  item->SetName(id);
  item->id = id;
  Thornvale::ItemData::Add(item);
  return item;
}

}  // namespace support
