/*
 * Works out, once per described type, how its values are laid out in a stream, and keeps the
 * result for the life of the program. `Shape::Of` asks one static `Shapes`, which registers an
 * empty shape and then fills it by the type's kind, recursing into fields, items, keys and
 * pointees. Because a shape is registered before it is filled, a type that leads back to itself
 * finds its own unfinished shape and the recursion ends.
 */
#include "engine/storage/nrbf/shape.h"

#include <deque>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace engine::nrbf {
namespace {

using Kind = ValueType::Kind;

/// Owns every shape. Shapes point to one another, also in cycles.
class Shapes {
 public:
  const Shape& Of(const ValueType& type) {
    if (const auto known = by_type_.find(&type); known != by_type_.end()) return *known->second;
    Shape& shape = Add();
    shape.type = &type;
    by_type_[&type] = &shape;
    try {
      Fill(shape, type);
    } catch (const Error&) {
      // The failed type is forgotten, so that a later call throws again instead of returning a
      // half-filled shape. The shape itself stays in `all_`, which keeps later indexes right and
      // pointers to it valid.
      by_type_.erase(&type);
      throw;
    }
    return shape;
  }

 private:
  Shape& Add() { return all_.emplace_back(Shape{.index = all_.size()}); }

  void Fill(Shape& shape, const ValueType& type) {
    switch (type.kind) {
      case Kind::kBool: return FillPrimitive(shape, PrimitiveType::kBoolean, "Boolean");
      case Kind::kInt: return FillPrimitive(shape, PrimitiveType::kInt32, "Int32");
      case Kind::kInt64: return FillPrimitive(shape, PrimitiveType::kInt64, "Int64");
      case Kind::kFloat: return FillPrimitive(shape, PrimitiveType::kSingle, "Single");
      case Kind::kDouble: return FillPrimitive(shape, PrimitiveType::kDouble, "Double");
      case Kind::kDateTime: return FillPrimitive(shape, PrimitiveType::kDateTime, "DateTime");
      case Kind::kString: return FillString(shape);
      case Kind::kEnum: return FillEnum(shape, type);
      case Kind::kRecord: return FillRecord(shape, type);
      case Kind::kList: return FillArray(shape, Of(*type.element));
      case Kind::kMap: return FillArray(shape, EntryOf(type));
      case Kind::kShared: return FillPointer(shape, type);
      default: throw Error("only numbers, texts, enumerations, records, lists and maps can be saved");
    }
  }

  static void FillPrimitive(Shape& shape, PrimitiveType primitive, std::string_view name) {
    shape.binary_type = BinaryType::kPrimitive;
    shape.primitive = primitive;
    shape.name = name;
  }

  static void FillString(Shape& shape) {
    shape.binary_type = BinaryType::kString;
    shape.name = "String";
  }

  void FillEnum(Shape& shape, const ValueType& type) {
    shape.name = type.enumeration().FullName();
    shape.members = {{"value__", &Of(ValueTypeOf<int>())}};
  }

  void FillRecord(Shape& shape, const ValueType& type) {
    shape.name = type.type().FullName();
    // Offsets are measured on a live sample: the address of each field less that of the record. A
    // field 8 bytes into it gets offset 8, which `Member::In` later adds to the address of another
    // record of the type.
    const std::shared_ptr<void> sample = type.create();
    type.type().ForEachField(sample.get(), [&](const FieldInfo& field, void* value) {
      const std::ptrdiff_t offset = static_cast<char*>(value) - static_cast<char*>(sample.get());
      shape.members.push_back({field.name, &Of(*field.type), offset});
    });
  }

  // `binary_type` stays `kClass` unless the items are texts or primitives, so a list of lists of
  // Int32 is named `Int32[][]` and written as a general array. The element may still be unfinished
  // here, but a record has its name before its fields are visited.
  static void FillArray(Shape& shape, const Shape& element) {
    shape.element = &element;
    shape.name = element.name + "[]";
    if (element.binary_type == BinaryType::kString) shape.binary_type = BinaryType::kStringArray;
    if (element.binary_type == BinaryType::kPrimitive) {
      shape.binary_type = BinaryType::kPrimitiveArray;
      shape.primitive = element.primitive;
    }
  }

  void FillPointer(Shape& shape, const ValueType& type) {
    if (type.element->kind != Kind::kRecord) throw Error("only a record can be saved through a shared pointer");
    // Named first: the record may hold a list of such pointers.
    shape.name = type.element->type().FullName();
    shape.element = &Of(*type.element);
  }

  const Shape& EntryOf(const ValueType& map) {
    const Shape& key = Of(*map.key);
    const Shape& value = Of(*map.element);
    if (key.element || map.key->kind == Kind::kRecord) throw Error("a saved map's key must be a number or a text");
    Shape& entry = Add();
    entry.name = fmt::format("engine.MapEntry`2[[{}],[{}]]", key.name, value.name);
    entry.members = {{"key", &key}, {"value", &value}};
    return entry;
  }

  // A deque, because its elements do not move when it grows at the end; shapes and callers hold
  // their addresses.
  std::deque<Shape> all_;
  std::unordered_map<const ValueType*, const Shape*> by_type_;
};

}  // namespace

const Shape& Shape::Of(const ValueType& type) {
  static Shapes shapes;
  return shapes.Of(type);
}

RecordType Shape::ArrayRecord() const {
  switch (binary_type) {
    case BinaryType::kPrimitiveArray: return RecordType::kPrimitiveArray;
    case BinaryType::kStringArray: return RecordType::kStringArray;
    default: return RecordType::kArray;
  }
}

}  // namespace engine::nrbf
