#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/value_type.h"
#include "engine/storage/nrbf/format.h"

namespace engine::nrbf {

struct Shape;

/// A member of a class in the stream.
struct Member {
  std::string_view name;
  const Shape* shape = nullptr;
  std::ptrdiff_t offset = 0;  ///< Within a described record.

  void* In(void* record) const { return static_cast<char*>(record) + offset; }
};

/// How the values of one described type appear in a stream. The writer and the reader both go by it.
struct Shape {
  const ValueType* type = nullptr;  ///< Null for a map's entry, which exists only in the stream.
  BinaryType binary_type = BinaryType::kClass;
  PrimitiveType primitive = PrimitiveType::kNone;  ///< Of a primitive, or of the items of an array of them.
  std::string name;
  std::vector<Member> members;     ///< A record's fields, an enumeration's number, or an entry's key and value.
  const Shape* element = nullptr;  ///< A list's item, a map's entry, or what a pointer points to.
  size_t index = 0;                ///< Small and dense, for tables by shape.

  /// Worked out once for each type. Throws an `Error` if the type holds anything but plain data.
  static const Shape& Of(const ValueType& type);

  /// The record that holds a list or map of this shape.
  RecordType ArrayRecord() const;
};

}  // namespace engine::nrbf
