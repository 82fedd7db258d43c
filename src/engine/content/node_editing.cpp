/*
 * Edits nodes by building new ones. Merge and MergeEntries call each other to go down through
 * nested mappings, and Substitute goes down through lists and mappings alike. Without and
 * Substitute return the given node itself where nothing changes, and Substitute relies on that: it
 * compares identities to see whether a list or mapping must be rebuilt.
 */
#include "engine/content/node_editing.h"

#include <algorithm>

#include "engine/core/text.h"

namespace engine {
namespace {

auto FindEntry(std::vector<Node::Entry>& entries, std::string_view key) {
  return std::ranges::find_if(entries, [key](const Node::Entry& entry) { return entry.key.Text() == key; });
}

Node SubstituteInScalar(const Node& scalar, const Node& values) {
  if (scalar.Text().find('<') == std::string::npos) return scalar;
  std::string text = scalar.Text();
  // The values go one after another into the text so far: with `a` as "<b>" and `b` as "x",
  // "-<a>-" turns into "-<b>-" and then "-x-".
  for (const auto& [name, value] : values.Entries()) {
    const std::string placeholder = "<" + name.Text() + ">";
    // A lone placeholder returns the value node itself, so a list or mapping keeps its shape and
    // its own location.
    if (text == placeholder) return value;
    if (text.find(placeholder) != std::string::npos)
      text = ReplaceAll(text, placeholder, value.IsNull() ? "" : value.Text());
  }
  return text == scalar.Text() ? scalar : Node::Scalar(std::move(text), scalar.Location());
}

}  // namespace

// A missing key and a null value look the same here; use Find where the difference matters.
Node Member(const Node& map, std::string_view key) {
  const Node* value = map.Find(key);
  return value ? *value : Node();
}

Node WithEntry(const Node& map, const Node::Entry& entry) {
  std::vector<Node::Entry> entries = map.Entries();
  if (const auto found = FindEntry(entries, entry.key.Text()); found != entries.end()) {
    *found = entry;
  } else {
    entries.push_back(entry);
  }
  return Node::Map(std::move(entries), map.IsMap() ? map.Location() : entry.key.Location());
}

Node WithMember(const Node& map, std::string_view key, const Node& value) {
  return WithEntry(map, {Node::Scalar(std::string(key), value.Location()), value});
}

Node Without(const Node& map, std::initializer_list<std::string_view> keys) {
  std::vector<Node::Entry> entries = map.Entries();
  const size_t removed = std::erase_if(
      entries, [keys](const Node::Entry& entry) { return std::ranges::count(keys, entry.key.Text()) > 0; });
  return removed > 0 ? Node::Map(std::move(entries), map.Location()) : map;
}

Node Merge(const Node& base, const Node& patch) {
  // A null patch is not a mapping, so it replaces the base with null.
  if (!base.IsMap() || !patch.IsMap() || patch.Find("class") || patch.Find("extends")) return patch;
  return MergeEntries(base, patch);
}

Node MergeEntries(const Node& base, const Node& patch) {
  if (patch.Entries().empty() && base.IsMap()) return base;
  std::vector<Node::Entry> entries = base.Entries();
  // `{a: 1, b: {c: 2, d: 3}}` patched with `{b: {c: 5}}` gives `{a: 1, b: {c: 5, d: 3}}`; new keys
  // go to the end.
  for (const Node::Entry& entry : patch.Entries()) {
    if (const auto found = FindEntry(entries, entry.key.Text()); found != entries.end()) {
      *found = {entry.key, Merge(found->value, entry.value)};
    } else {
      entries.push_back(entry);
    }
  }
  return Node::Map(std::move(entries), patch.Location());
}

Node Substitute(const Node& node, const Node& values) {
  if (node.IsNull() || values.Entries().empty()) return node;
  if (node.IsScalar()) return SubstituteInScalar(node, values);

  bool changed = false;
  const auto substitute = [&](Node& part) {
    const Node result = Substitute(part, values);
    changed |= result.Identity() != part.Identity();
    part = result;
  };
  if (node.IsList()) {
    std::vector<Node> items = node.Items();
    std::ranges::for_each(items, substitute);
    return changed ? Node::List(std::move(items), node.Location()) : node;
  }
  std::vector<Node::Entry> entries = node.Entries();
  // Only the values are visited, so a placeholder in a key stays as written.
  std::ranges::for_each(entries, substitute, &Node::Entry::value);
  return changed ? Node::Map(std::move(entries), node.Location()) : node;
}

}  // namespace engine
