/*
 * Logs one system message with the item's title and the quantity lost, its red ending chosen by
 * whether the item spoils or breaks.
 */
#include "data/items/expiry.h"

#include <fmt/format.h>

#include "data/items/item_data.h"
#include "frontend/messages/message.h"

namespace Thornvale {

void AnnounceExpiry(const ItemData& item, int quantity) {
  const bool spoiled = item.durability_type == DurabilityType::Spoilage;
  Message::LogOfSystem(fmt::format("{}X{}{}", item.titlePro(), quantity,
                                   spoiled ? "<color=red>过期了!</color>" : "<color=red>损坏了!</color>"));
}

}  // namespace Thornvale
