/*
 * Turns what content writes for a reference into a handle, and what it writes for a call into a
 * bound method. Object paths are walked from the object that TreeBuilder is currently reading, so
 * they depend on its active scope; asset references go to AssetStore instead. A binding uses the
 * same object lookup for its target and then looks for a method on the object or its components.
 * FindNamed, SelectComponent and BindOn answer empty when nothing matches, and their callers turn
 * that into a failure on the node concerned.
 */
#include "engine/content/references.h"

#include "engine/content/asset_store.h"
#include "engine/content/node_editing.h"
#include "engine/content/tree_builder.h"
#include "engine/core/text.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

/// The one object of that name nearest below `top`, which counts too.
Ref<SceneObject> FindNearest(Ref<SceneObject> top, std::string_view name, const Node& node) {
  // Searches level by level, so a shallower match hides deeper ones. A level is scanned to its end
  // before its match is returned, because a second object of that name at the same depth makes the
  // reference ambiguous.
  for (std::vector<Ref<SceneObject>> level{top}; !level.empty();) {
    Ref<SceneObject> found;
    std::vector<Ref<SceneObject>> below;
    for (const Ref<SceneObject> object : level) {
      if (object->GetName() == name) {
        if (found) node.Fail(fmt::format("'{}' could be {} or {}", name, found->Path(), object->Path()));
        found = object;
      }
      for (int i = 0; i < object->ChildCount(); ++i) below.push_back(object->Child(i));
    }
    if (found) return found;
    level = std::move(below);
  }
  return nullptr;
}

/// Looks below the root of the file where the reference was written, and then further and further up.
Ref<SceneObject> FindNamed(std::string_view name, const Node& node) {
  const Ref<SceneObject> file_root = TreeBuilder::RootOfFile(node.Location().file);
  if (name.empty()) return file_root;
  for (Ref<SceneObject> top = file_root; top; top = TreeBuilder::Above(*top)) {
    if (const Ref<SceneObject> found = FindNearest(top, name, node)) return found;
  }
  return nullptr;
}

// A path that starts with neither '.' nor '$' is a template's name as a whole, slashes included.
// Otherwise the steps are walked from the current object: from `A/B`, the path `../C` goes up to A
// and then to its C.
Ref<SceneObject> FindObject(std::string_view path, const Node& node) {
  if (!path.starts_with('.') && !path.starts_with('$')) {
    const Ref<SceneObject> root = TreeBuilder::Template(path);
    if (!root) node.Fail(fmt::format("there is no template '{}'", path));
    return root;
  }
  Ref<SceneObject> object = TreeBuilder::CurrentObject();
  if (!object) node.Fail("an asset can only refer to templates, not to objects of a scene");
  for (const std::string_view step : Split(path, '/')) {
    if (step.starts_with('$')) {
      // A '$' step starts afresh from the file's root, wherever the earlier steps had led.
      object = FindNamed(step.substr(1), node);
    } else if (step == "..") {
      object = TreeBuilder::Above(*object);
    } else if (step != ".") {
      object = object->Find(step);
    }
    if (!object)
      node.Fail(fmt::format("there is no object '{}' seen from {}", path, TreeBuilder::CurrentObject()->Path()));
  }
  return object;
}

bool IsOfClass(const Component& component, std::string_view name) {
  for (const TypeInfo* type = &component.GetType(); type; type = type->Base()) {
    if (type->ShortName() == name || type->FullName() == name) return true;
  }
  return false;
}

/// `selector` is a class, or "Class#2" for the second of its kind.
Ref<Component> SelectComponent(const SceneObject& object, std::string_view selector) {
  const std::vector<std::string_view> parts = Split(selector, '#');
  // With `Lock#2` the first Lock lowers this to 1 and the second to 0, which selects it. Without a
  // number, or with one that does not parse, the first match is taken.
  int remaining = parts.size() > 1 ? ParseInt(parts[1]).value_or(1) : 1;
  for (const Ref<Component> component : object.GetComponents<Component>()) {
    if (IsOfClass(*component, parts[0]) && --remaining == 0) return component;
  }
  return nullptr;
}

Handle ReadObjectReference(const Node& node, const TypeFilter& filter) {
  const std::vector<std::string_view> parts = Split(node.Text(), '@');
  const Ref<SceneObject> object = FindObject(parts[0], node);
  if (parts.size() > 1) {
    const Ref<Component> component = SelectComponent(*object, parts[1]);
    if (component && filter.Accepts(*component)) return component;
    node.Fail(fmt::format("{} has no {} that is a {}", object->Path(), parts[1], NameOfType(filter.WantedType())));
  }
  // Without an '@' part the object itself is preferred, and its components are tried in order only
  // when the filter refuses it.
  if (filter.Accepts(*object)) return object;
  for (const Ref<Component> component : object->GetComponents<Component>()) {
    if (filter.Accepts(*component)) return component;
  }
  node.Fail(fmt::format("{} has no {}", object->Path(), NameOfType(filter.WantedType())));
}

Handle ReadAssetReference(const Node& node, const TypeInfo& wanted, const TypeFilter& filter) {
  // A scalar names an asset to load; any other node is the asset's own content, written in place.
  const Ref<Asset> asset =
      node.IsScalar() ? AssetStore::Load(wanted, node.Text()) : AssetStore::LoadInPlace(wanted, node);
  if (!asset) node.Fail(fmt::format("there is no {} '{}' in {}/", wanted.ShortName(), node.Text(), wanted.Folder()));
  if (!filter.Accepts(*asset)) {
    node.Fail(fmt::format("expected a {}, found a {}", wanted.ShortName(), asset->GetType().ShortName()));
  }
  return asset;
}

/// Binds "Method" or "Class.Method" on one object; the answer has no method when the object has none such.
Binding BindOn(SceneObject& object, std::string_view call) {
  // Lets content call SetEnabled on a component whose class does not describe it. It is static
  // because a Binding keeps only a pointer to its method, and the cast holds because it is paired
  // with nothing but components.
  static const MethodInfo kSetEnabled{.name = "SetEnabled",
                                      .parameter = MethodInfo::Parameter::kBool,
                                      .thunk = [](Object& target, MemberPointer, Argument on) {
                                        static_cast<Component&>(target).SetEnabled(on.As<bool>());
                                      }};

  // The last dot splits the text, so a selector may hold dots itself: `a.B#2.Run` gives `a.B#2`
  // and `Run`. With no dot, npos + 1 wraps to 0 and the whole text is the method.
  const size_t dot = call.rfind('.');
  const Name method(call.substr(dot + 1));
  if (dot != std::string_view::npos) {
    const Ref<Component> component = SelectComponent(object, call.substr(0, dot));
    if (!component) return {};
    const MethodInfo* own = component->GetType().FindMethod(method);
    return {component, !own && method == kSetEnabled.name ? &kSetEnabled : own};
  }
  for (const Ref<Component> component : object.GetComponents<Component>()) {
    if (const MethodInfo* found = component->GetType().FindMethod(method)) return {component, found};
  }
  return {object.GetHandle(), object.GetType().FindMethod(method)};
}

Literal ReadLiteral(const Node& node, const MethodInfo& method) {
  switch (method.parameter) {
    case MethodInfo::Parameter::kBool: return node.AsBool();
    case MethodInfo::Parameter::kInt: return node.AsInt();
    case MethodInfo::Parameter::kFloat: return node.AsFloat();
    case MethodInfo::Parameter::kText: return node.Text();
    default: node.Fail(fmt::format("{} takes no bool, number or text", method.name.Text()));
  }
}

Binding ReadBinding(const Node& node) {
  // The short form `Door.Open` is treated as `{call: Door.Open}`.
  const Node map = node.IsScalar() ? WithMember({}, "call", node) : node;
  const Node unknown = Without(map, {"target", "call", "with"});
  for (const Node::Entry& entry : unknown.Entries())
    entry.key.Fail(fmt::format("unknown key '{}' in a binding", entry.key.Text()));
  const Node* call = map.Find("call");
  if (!call) node.Fail("a binding lacks its required 'call'");

  Binding binding;
  if (const Node* target = map.Find("target")) {
    binding = BindOn(*FindObject(target->Text(), *target), call->Text());
  } else {
    // Without a target the nearest object with such a method wins, from the current one up through
    // its parents; a given target is tried alone. While an asset is read there is no current
    // object, so nothing is found.
    for (Ref<SceneObject> object = TreeBuilder::CurrentObject(); object && !binding.method; object = object->Parent()) {
      binding = BindOn(*object, call->Text());
    }
  }
  if (!binding.method) call->Fail(fmt::format("there is no described method '{}' to call", call->Text()));
  // Read last, since the method's parameter decides which type the literal gets.
  if (const Node* argument = map.Find("with")) binding.argument = ReadLiteral(*argument, *binding.method);
  return binding;
}

}  // namespace

Handle ReadReference(const Node& node, const ValueType& type) {
  if (node.IsNull()) return {};
  return type.type ? ReadAssetReference(node, type.type(), type.filter()) : ReadObjectReference(node, type.filter());
}

std::vector<Binding> ReadBindings(const Node& node) {
  if (node.IsScalar() || node.IsMap()) return {ReadBinding(node)};
  std::vector<Binding> bindings;
  for (const Node& item : node.Items()) {
    if (!item.IsNull()) bindings.push_back(ReadBinding(item));
  }
  return bindings;
}

}  // namespace engine
