#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/reflect/node.h"

// Nodes are immutable: each of these answers a new one that shares what did not change.
namespace engine {

/// The value under `key`, or nothing.
Node Member(const Node& map, std::string_view key);
/// Sets the entry, in the place of one with the same key or else at the end.
Node WithEntry(const Node& map, const Node::Entry& entry);
Node WithMember(const Node& map, std::string_view key, const Node& value);
Node Without(const Node& map, std::initializer_list<std::string_view> keys);

/// Mappings merge key by key; anything else, and a mapping that names its own `class` or `extends`, replaces the base.
Node Merge(const Node& base, const Node& patch);
/// Merges two mappings key by key, whatever the keys are.
Node MergeEntries(const Node& base, const Node& patch);

/// Replaces each `<name>` that is a key of `values`. Standing alone it takes a value of any shape, otherwise its text.
Node Substitute(const Node& node, const Node& values);

}  // namespace engine
