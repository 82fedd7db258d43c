/*
 * Holds parsed content as an immutable tree, whose scalars stay text until a caller asks for a
 * bool or a number. The accessors check the shape first and report a mismatch through `Fail`,
 * which throws with the node's own location.
 */
#include "engine/reflect/node.h"

#include <cmath>

#include "engine/core/text.h"

namespace engine {

// Only the member that belongs to `shape` is filled; the others stay empty, which `Items` and
// `Entries` rely on for null nodes.
struct Node::Data {
  enum class Shape { kNull, kScalar, kList, kMap };

  Shape shape = Shape::kNull;
  SourceLocation location;
  std::string text;
  std::vector<Node> items;
  std::vector<Entry> entries;
};

std::string SourceLocation::ToString() const { return fmt::format("{}:{}:{}", file.Text(), line, column); }

ContentError::ContentError(const SourceLocation& location, std::string_view what)
    : Error(fmt::format("{}: {}", location.ToString(), what)) {}

// Copies of a node share this one block, so they also share the address that `Identity` returns.
Node::Node(Data data) : data_(std::make_shared<const Data>(std::move(data))) {}

Node Node::Null(SourceLocation location) { return Node({.location = location}); }

Node Node::Scalar(std::string text, SourceLocation location) {
  return Node({.shape = Data::Shape::kScalar, .location = location, .text = std::move(text)});
}

Node Node::List(std::vector<Node> items, SourceLocation location) {
  return Node({.shape = Data::Shape::kList, .location = location, .items = std::move(items)});
}

Node Node::Map(std::vector<Entry> entries, SourceLocation location) {
  return Node({.shape = Data::Shape::kMap, .location = location, .entries = std::move(entries)});
}

const Node::Data& Node::Get() const {
  static const Data kNothing;
  return data_ ? *data_ : kNothing;
}

bool Node::IsNull() const { return Get().shape == Data::Shape::kNull; }
bool Node::IsScalar() const { return Get().shape == Data::Shape::kScalar; }
bool Node::IsList() const { return Get().shape == Data::Shape::kList; }
bool Node::IsMap() const { return Get().shape == Data::Shape::kMap; }
const SourceLocation& Node::Location() const { return Get().location; }

const std::string& Node::Text() const {
  // An unquoted # starts a comment in YAML and leaves the value null, hence the hint.
  if (!IsScalar())
    Fail(IsNull() ? "expected a value (one that starts with # needs quotes)" : "expected a single value");
  return data_->text;
}

bool Node::AsBool() const {
  if (Text() != "true" && Text() != "false") Fail(fmt::format("expected true or false, found '{}'", Text()));
  return Text() == "true";
}

int Node::AsInt() const {
  const std::optional<int> value = ParseInt(Text());
  if (!value) Fail(fmt::format("expected a whole number, found '{}'", Text()));
  return *value;
}

float Node::AsFloat() const {
  const std::optional<float> value = ParseFloat(Text());
  // NaN is refused here even if the parser accepts it, so callers can compare the result normally.
  if (!value || std::isnan(*value)) Fail(fmt::format("expected a number, found '{}'", Text()));
  return *value;
}

const std::vector<Node>& Node::Items() const {
  if (!IsList() && !IsNull()) Fail("expected a list");
  return Get().items;
}

const std::vector<Node::Entry>& Node::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a mapping");
  return Get().entries;
}

// Returns the first entry with the key, or null for a null node. The pointer leads into the shared
// data and is valid while some copy of this node lives.
const Node* Node::Find(std::string_view key) const {
  for (const Entry& entry : Entries()) {
    if (entry.key.Text() == key) return &entry.value;
  }
  return nullptr;
}

void Node::Fail(std::string_view what) const { throw ContentError(Location(), what); }

}  // namespace engine
