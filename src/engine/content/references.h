#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/reflect/node.h"
#include "engine/reflect/value_type.h"

// How content points at assets, templates, objects and methods; see docs/content.md.
namespace engine {

Handle ReadReference(const Node& node, const ValueType& type);
std::vector<Binding> ReadBindings(const Node& node);

}  // namespace engine
