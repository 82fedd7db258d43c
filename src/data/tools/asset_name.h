#pragma once

#include <optional>

#include "engine/content/asset.h"

namespace Thornvale {

/// The 25 of an asset named "生命上限 25"; nothing for a name without a space. Throws an `Error` if what follows the
/// space is no whole number.
std::optional<int> NumberInName(const engine::Asset& asset);

}  // namespace Thornvale
