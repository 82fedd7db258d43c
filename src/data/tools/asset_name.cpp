/*
 * Takes a whole number from an asset's name, going by the first space in it.
 */
#include "data/tools/asset_name.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

using namespace engine;

namespace Thornvale {

std::optional<int> NumberInName(const Asset& asset) {
  const std::string& name = asset.GetName();
  const size_t space = name.find(' ');
  // A space at the very start counts as none: " 25" gives nothing, not 25.
  if (space == std::string::npos || space == 0) return std::nullopt;

  const std::optional<int> number = ParseInt(name.substr(space));
  if (!number) throw Error(fmt::format("the name \"{}\" must have a whole number after its space", name));
  return number;
}

}  // namespace Thornvale
