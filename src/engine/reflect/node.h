#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/name.h"

namespace engine {

/// A place in a content file.
struct SourceLocation {
  Name file;
  int line = 0;
  int column = 0;

  /// "file:line:column".
  std::string ToString() const;
};

/// A mistake in content; its text begins with the location.
class ContentError : public Error {
 public:
  ContentError(const SourceLocation& location, std::string_view what);
};

/// A parsed piece of a content file: nothing, a scalar, a list or a mapping. Immutable, and cheap to copy.
/// Asking for a shape or value that it does not have throws a `ContentError`; nothing reads as an empty list or
/// mapping.
class Node {
 public:
  struct Entry;

  Node() = default;
  static Node Null(SourceLocation location);
  static Node Scalar(std::string text, SourceLocation location);
  static Node List(std::vector<Node> items, SourceLocation location);
  static Node Map(std::vector<Entry> entries, SourceLocation location);

  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;
  const SourceLocation& Location() const;
  /// The same for all copies of one node, as long as one of them lives.
  const void* Identity() const { return data_.get(); }

  const std::string& Text() const;
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  const std::vector<Node>& Items() const;
  /// In the file's order.
  const std::vector<Entry>& Entries() const;
  /// Null when the mapping has no such key.
  const Node* Find(std::string_view key) const;

  [[noreturn]] void Fail(std::string_view what) const;

 private:
  struct Data;

  explicit Node(Data data);
  const Data& Get() const;

  std::shared_ptr<const Data> data_;
};

struct Node::Entry {
  Node key;  ///< A scalar.
  Node value;
};

}  // namespace engine
