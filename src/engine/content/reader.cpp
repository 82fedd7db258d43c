/*
 * Writes nodes into C++ objects with the help of their type descriptions. ReadInstance starts at
 * an object, ReadFields matches keys to fields, and ReadValue picks the conversion by kind, coming
 * back to itself or ReadFields for nested values. List items, map entries and fields are each read
 * inside Reporting, so one mistake is logged and the rest is still filled in.
 */
#include "engine/content/reader.h"

#include <algorithm>

#include "engine/content/asset_store.h"
#include "engine/content/content_files.h"
#include "engine/content/references.h"
#include "engine/core/text.h"

namespace engine {
namespace {

int ReadEnum(const Node& node, const EnumInfo& enumeration) {
  if (node.IsList()) {
    // The items are combined with OR: values 1 and 4 give 5, and an empty list gives 0.
    int flags = 0;
    for (const Node& item : node.Items()) flags |= ReadEnum(item, enumeration);
    return flags;
  }
  if (const std::optional<int> value = enumeration.ValueOf(node.Text())) return *value;
  std::vector<std::string_view> names;
  for (const EnumInfo::Member& member : enumeration.Members()) names.push_back(member.name);
  node.Fail(fmt::format("unknown {} '{}'; one of {}", enumeration.FullName(), node.Text(), fmt::join(names, ", ")));
}

void ReadList(const Node& node, const ValueType& type, void* list) {
  const std::vector<Node>& items = node.Items();
  // A list type that cannot grow to the wanted size shows it by its size afterwards: with room for
  // 3 and 4 items given, the read fails before any item is written.
  type.resize(list, items.size());
  if (type.size(list) < items.size()) node.Fail(fmt::format("expected at most {} items", type.size(list)));
  for (size_t i = 0; i < items.size(); ++i) {
    Reporting(items[i].Location(), [&] { ReadValue(items[i], *type.element, type.item(list, i)); });
  }
}

void ReadMap(const Node& node, const ValueType& type, void* map) {
  type.clear(map);
  for (const Node::Entry& entry : node.Entries()) {
    Reporting(entry.key.Location(), [&] {
      // The key is read into a temporary first, so a bad key adds nothing. A bad value leaves its
      // entry in the map, as `insert` has made the slot by then.
      const std::shared_ptr<void> key = type.key->create();
      ReadValue(entry.key, *type.key, key.get());
      ReadValue(entry.value, *type.element, type.insert(map, key.get()));
    });
  }
}

/// A list's items under the names of the fields that they stand for.
Node NameItems(const Node& list, const TypeInfo& type) {
  const std::vector<const FieldInfo*> fields = type.Fields();
  if (list.Items().size() > fields.size())
    list.Fail(fmt::format("{} has only {} fields", type.ShortName(), fields.size()));
  std::vector<Node::Entry> entries;
  for (const Node& item : list.Items()) {
    // The number of entries so far is the index of the next field: `[1, 2]` for the fields x, y
    // and z becomes x: 1 and y: 2, and z is not touched.
    entries.push_back({Node::Scalar(std::string(fields[entries.size()]->name), item.Location()), item});
  }
  return Node::Map(std::move(entries), list.Location());
}

}  // namespace

void ReadValue(const Node& node, const ValueType& type, void* value) {
  // A type's own read function takes precedence over its kind.
  if (type.read) return type.read(node, value);
  using Kind = ValueType::Kind;
  switch (type.kind) {
    case Kind::kBool: *static_cast<bool*>(value) = node.AsBool(); break;
    case Kind::kInt: *static_cast<int*>(value) = node.AsInt(); break;
    case Kind::kInt64: *static_cast<int64_t*>(value) = node.AsInt(); break;
    case Kind::kFloat: *static_cast<float*>(value) = node.AsFloat(); break;
    case Kind::kDouble: *static_cast<double*>(value) = node.AsFloat(); break;
    case Kind::kString: *static_cast<std::string*>(value) = node.IsNull() ? "" : node.Text(); break;
    case Kind::kEnum: type.set_enum(value, ReadEnum(node, type.enumeration())); break;
    case Kind::kRecord: ReadFields(node, type.type(), value); break;
    case Kind::kList: ReadList(node, type, value); break;
    case Kind::kMap: ReadMap(node, type, value); break;
    case Kind::kOptional:
    case Kind::kShared:
      // Null leaves the value empty; otherwise a new element is made first and then filled in
      // place.
      type.clear(value);
      if (!node.IsNull()) ReadValue(node, *type.element, type.emplace(value));
      break;
    case Kind::kReference: *static_cast<Handle*>(value) = ReadReference(node, type); break;
    case Kind::kEvent: type.bindings(value).bindings = ReadBindings(node); break;
    case Kind::kDateTime:
    case Kind::kCustom: node.Fail("this field cannot be set from content");
  }
}

void ReadFields(const Node& node, const TypeInfo& type, void* instance,
                std::initializer_list<std::string_view> other_keys) {
  const Node map = node.IsList() ? NameItems(node, type) : node;
  for (const Node::Entry& entry : map.Entries()) {
    const std::string& key = entry.key.Text();
    if (std::ranges::count(other_keys, key) > 0) continue;
    Reporting(entry.key.Location(), [&] {
      const FieldValue field = type.FindField(instance, key);
      if (!field) entry.key.Fail(fmt::format("unknown key '{}' in {}", key, type.ShortName()));
      ReadValue(entry.value, *field.field->type, field.value);
    });
  }
  // Runs after the reading and only logs, so the object keeps whatever was read. A key with a null
  // value counts as lacking.
  type.ForEachField(instance, [&](const FieldInfo& field, void*) {
    if (!field.required) return;
    const Node* value = map.Find(field.name);
    if (!value || value->IsNull()) {
      Content::Report(map.Location(), fmt::format("{} lacks its required '{}'", type.ShortName(), field.name));
    }
  });
}

void ReadInstance(const Node& node, Object& object) {
  const TypeInfo& type = object.GetType();
  // A type's own reader takes over completely, so the checks for unknown and required keys happen
  // only if it calls ReadFields.
  if (type.Reader()) {
    type.Reader()(node, InstanceOf(object));
  } else {
    ReadFields(node, type, InstanceOf(object));
  }
}

}  // namespace engine
