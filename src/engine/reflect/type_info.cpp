/*
 * Keeps the process-wide table of class descriptions and uses it to walk the described fields of
 * live objects. `Type<T>` creates an entry through `Add` and fills it while `Describe` runs;
 * `Register` then makes it findable by name. Fields stay with the class that declared them and are
 * reached through the chain of bases, whereas methods are copied down into each subclass.
 */
#include "engine/reflect/type_info.h"

#include <deque>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// `all` must be a deque: adding to its end leaves existing entries in place, and the other tables,
// `base_` pointers and short-name keys all point into them.
struct Registry {
  std::deque<TypeInfo> all;
  std::unordered_map<std::type_index, const TypeInfo*> by_class;
  std::vector<const TypeInfo*> registered;
  std::unordered_multimap<std::string_view, const TypeInfo*> by_short_name;
};

// Built at first use, because `ENGINE_REGISTER` runs during static initialisation, whose order
// across source files is not fixed.
Registry& Types() {
  static Immortal<Registry> registry;
  return *registry;
}

// Without a dot, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is returned.
std::string_view LastPart(std::string_view dotted) { return dotted.substr(dotted.rfind('.') + 1); }

// Recurses by kind until it meets a handle, so a list of records with a `Ref` inside is covered.
// Map keys are not visited.
void VisitReferences(const ValueType& type, void* value, const std::function<void(Handle&)>& visit) {
  switch (type.kind) {
    case ValueType::Kind::kReference: visit(*static_cast<Handle*>(value)); break;
    case ValueType::Kind::kEvent:
      for (Binding& binding : type.bindings(value).bindings) visit(binding.target);
      break;
    case ValueType::Kind::kRecord:
      type.type().ForEachField(
          value, [&](const FieldInfo& field, void* member) { VisitReferences(*field.type, member, visit); });
      break;
    case ValueType::Kind::kList:
      for (size_t i = 0, count = type.size(value); i < count; ++i)
        VisitReferences(*type.element, type.item(value, i), visit);
      break;
    case ValueType::Kind::kMap:
      type.for_each(value, [&](const void*, void* element) { VisitReferences(*type.element, element, visit); });
      break;
    case ValueType::Kind::kOptional:
      if (void* element = type.pointee(value)) VisitReferences(*type.element, element, visit);
      break;
    default: break;  // What a shared pointer holds belongs to the original too, so it is left alone.
  }
}

}  // namespace

// Looks up the dynamic class, so a call through a base reference still finds the most derived
// description.
const TypeInfo& Object::GetType() const {
  const auto found = Types().by_class.find(typeid(*this));
  if (found == Types().by_class.end()) throw Error(NameOfType(typeid(*this)) + " lacks its ENGINE_REGISTER");
  return *found->second;
}

TypeInfo& TypeInfo::Add(const std::type_info& type) {
  TypeInfo& info = Types().all.emplace_back();
  info.full_name_ = ReplaceAll(NameOfType(type), "::", ".");
  info.short_name_ = LastPart(info.full_name_);
  info.index_ = Types().all.size() - 1;
  Types().by_class[type] = &info;
  return info;
}

// Has to run before the class's own declarations: it overwrites order, folder and extensions, and
// `insert` does not replace a method that is already there.
void TypeInfo::Inherit(const TypeInfo& base, void* (*to_base)(void*)) {
  base_ = &base;
  to_base_ = to_base;
  order_ = base.order_;
  folder_ = base.folder_;
  extensions_ = base.extensions_;
  methods_.insert(base.methods_.begin(), base.methods_.end());
}

FieldInfo& TypeInfo::AddField(std::string_view name, const ValueType& type, MemberPointer member,
                              void* (*locate)(void*, MemberPointer)) {
  // The reference points into a vector and holds only until the next field is added, so use it at
  // once, as in a chained `Required()`.
  return fields_.emplace_back(FieldInfo{.name = name, .type = &type, .member = member, .locate = locate});
}

// Assignment lets a subclass replace an inherited method of the same name.
void TypeInfo::AddMethod(const MethodInfo& method) { methods_[method.name] = method; }

bool TypeInfo::Register(const TypeInfo& type) {
  Types().registered.push_back(&type);
  Types().by_short_name.emplace(type.short_name_, &type);
  return true;
}

const std::vector<const TypeInfo*>& TypeInfo::Registered() { return Types().registered; }

// Narrows by the last part, then compares the full name. An exact match wins at once; otherwise
// exactly one full name must end with `name`. With "Mirelock.Projectile" and
// "Thornvale.Projectile" registered, "Projectile" throws and "Mirelock.Projectile" finds the
// first.
const TypeInfo& TypeInfo::Named(std::string_view name) {
  std::vector<const TypeInfo*> matches;
  const auto [first, last] = Types().by_short_name.equal_range(LastPart(name));
  for (auto entry = first; entry != last; ++entry) {
    if (entry->second->full_name_ == name) return *entry->second;
    if (entry->second->full_name_.ends_with(name)) matches.push_back(entry->second);
  }
  if (matches.empty()) throw Error(fmt::format("unknown type '{}'", name));
  if (matches.size() > 1) {
    throw Error(fmt::format("'{}' could be {} or {}", name, matches[0]->full_name_, matches[1]->full_name_));
  }
  return *matches.front();
}

std::vector<const FieldInfo*> TypeInfo::Fields() const {
  std::vector<const FieldInfo*> fields = base_ ? base_->Fields() : std::vector<const FieldInfo*>();
  for (const FieldInfo& field : fields_) fields.push_back(&field);
  return fields;
}

void TypeInfo::ForEachField(void* instance, const std::function<void(const FieldInfo&, void*)>& visit) const {
  // The base part may start at another address than the whole object, so the pointer is converted
  // at each step up.
  if (base_) base_->ForEachField(to_base_(instance), visit);
  for (const FieldInfo& field : fields_) visit(field, field.locate(instance, field.member));
}

// Searches the class itself before its bases, so a redeclared name finds the subclass's field,
// while `ForEachField` visits both.
FieldValue TypeInfo::FindField(void* instance, std::string_view name) const {
  for (const FieldInfo& field : fields_) {
    if (field.name == name) return {&field, field.locate(instance, field.member)};
  }
  return base_ ? base_->FindField(to_base_(instance), name) : FieldValue();
}

const MethodInfo* TypeInfo::FindMethod(Name name) const {
  const auto found = methods_.find(name);
  return found == methods_.end() ? nullptr : &found->second;
}

void CopyFields(Object& target, Object& source) {
  auto* to = static_cast<std::byte*>(InstanceOf(target));
  auto* from = static_cast<std::byte*>(InstanceOf(source));
  source.GetType().ForEachField(from, [to, from](const FieldInfo& field, void* value) {
    // Both objects share one layout, so a field 24 bytes into the source is also 24 bytes into the
    // target. With objects of different classes this would write to the wrong place.
    field.type->assign(to + (static_cast<std::byte*>(value) - from), value);
  });
}

void ForEachReference(Object& object, const std::function<void(Handle&)>& visit) {
  object.GetType().ForEachField(
      InstanceOf(object), [&](const FieldInfo& field, void* value) { VisitReferences(*field.type, value, visit); });
}

}  // namespace engine
