/*
 * Turns a described value into JSON text without white space. ToJson chooses a writer by the kind
 * of the type, and the writers for lists, records and maps call it again for what they hold. The
 * recursion therefore goes as deep as the value is nested.
 */
#include "engine/storage/json.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace engine {
namespace {

using Kind = ValueType::Kind;

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const bool needs_escape = c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ';
    quoted += needs_escape ? fmt::format("\\u{:04x}", static_cast<int>(c)) : std::string(1, c);
  }
  return quoted + '"';
}

template <class Number>
std::string NumberText(const void* value) {
  return fmt::to_string(*static_cast<const Number*>(value));
}

std::string ListText(const ValueType& type, void* list) {
  std::vector<std::string> items;
  for (size_t i = 0; i < type.size(list); ++i) items.push_back(ToJson(*type.element, type.item(list, i)));
  return fmt::format("[{}]", fmt::join(items, ","));
}

std::string RecordText(const ValueType& type, void* record) {
  std::vector<std::string> members;
  type.type().ForEachField(record, [&](const FieldInfo& field, void* value) {
    members.push_back(Quoted(field.name) + ":" + ToJson(*field.type, value));
  });
  // Doubled braces are fmt's way of writing a literal one.
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

std::string MapText(const ValueType& type, void* map) {
  std::vector<std::string> members;
  type.for_each(map, [&](const void* key, void* value) {
    // JSON allows only strings as names. The number 7 is therefore wrapped in quotes, while a text
    // or enum key already has them and must not be quoted twice.
    const std::string name = ToJson(*type.key, key);
    members.push_back((name.starts_with('"') ? name : Quoted(name)) + ":" + ToJson(*type.element, value));
  });
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

}  // namespace

std::string ToJson(const ValueType& type, const void* value) {
  // The descriptors walk mutable values only; nothing here changes one.
  void* const walked = const_cast<void*>(value);
  switch (type.kind) {
    case Kind::kBool: return NumberText<bool>(value);
    case Kind::kInt: return NumberText<int>(value);
    case Kind::kInt64: return NumberText<int64_t>(value);
    case Kind::kFloat: return NumberText<float>(value);
    case Kind::kDouble: return NumberText<double>(value);
    // A date is written as its bare tick count.
    case Kind::kDateTime: return fmt::to_string(static_cast<const DateTime*>(value)->ticks);
    case Kind::kString: return Quoted(*static_cast<const std::string*>(value));
    case Kind::kEnum: return Quoted(type.enumeration().NameOf(type.get_enum(value)));
    case Kind::kRecord: return RecordText(type, walked);
    case Kind::kList: return ListText(type, walked);
    case Kind::kMap: return MapText(type, walked);
    case Kind::kOptional:
    // An empty holder becomes null. Sharing is not recorded, so an object with two holders is
    // written out twice.
    case Kind::kShared: return type.pointee(walked) ? ToJson(*type.element, type.pointee(walked)) : "null";
    default: throw Error("only plain data can be written as JSON");
  }
}

}  // namespace engine
