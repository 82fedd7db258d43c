/*
 * Turns the parameter names in content into indices, so that reading an amount later is one array
 * access.
 */
#include "engine/animation/parameters.h"

#include <algorithm>

#include "engine/reflect/node.h"

namespace engine::animation {

int FindParameter(const Parameters& parameters, Name name) {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  return found == parameters.end() ? kNoIndex : static_cast<int>(found - parameters.begin());
}

int RequireParameter(const Parameters& parameters, std::string_view name, const Node& where) {
  const int index = FindParameter(parameters, Name(name));
  if (index == kNoIndex) where.Fail(fmt::format("no parameter is named '{}'", name));
  return index;
}

Amount::Amount(const Node& node, const Parameters& parameters) {
  if (node.IsNull()) return;
  // Text of nothing but signs, dots and digits is a number: "-0.5" becomes the constant, while
  // "1e3" holds a letter and is looked up as a name.
  if (node.Text().find_first_not_of("+-.0123456789") == std::string::npos) {
    constant_ = node.AsFloat();
  } else {
    parameter_ = RequireParameter(parameters, node.Text(), node);
  }
}

}  // namespace engine::animation
