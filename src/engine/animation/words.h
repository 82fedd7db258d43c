#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/reflect/node.h"

// Helpers for the short forms in which clips and machines are written.
namespace engine::animation {

/// The pieces between the separators, without the spaces round them.
std::vector<std::string_view> SplitTrimmed(std::string_view text, std::string_view separator);
std::string_view Trimmed(std::string_view text);
/// Reads `text`, a piece of the scalar `where`, as a number.
float NumberIn(std::string_view text, const Node& where);
/// A list's items, nothing for an empty node, and otherwise the node itself.
std::span<const Node> OneOrMany(const Node& node);

}  // namespace engine::animation
