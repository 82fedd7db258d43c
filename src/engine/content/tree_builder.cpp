/*
 * Turns composed blueprints into scene objects in two passes. Create makes an object's components
 * and children and queues the components' fields in `unread_`; ReadComponents then reads that
 * queue against the finished tree. During the second pass `active_builder` points at the builder,
 * which is how the static lookups used for references find the current object and the root.
 */
#include "engine/content/tree_builder.h"

#include <algorithm>

#include "engine/content/asset_store.h"
#include "engine/content/content_files.h"
#include "engine/content/node_editing.h"
#include "engine/content/reader.h"
#include "engine/core/immortal.h"
#include "engine/core/layers.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

TreeBuilder* active_builder = nullptr;

}  // namespace

// Scopes nest: reading a component can ask for a template that must first be built by a builder of
// its own, after which the outer builder has to be current again.
TreeBuilder::Scope::Scope(TreeBuilder* builder) : outer_(std::exchange(active_builder, builder)) {}

TreeBuilder::Scope::~Scope() { active_builder = outer_; }

Ref<SceneObject> TreeBuilder::Template(std::string_view path) {
  static Immortal<std::unordered_map<std::string, std::unique_ptr<SceneObject>>> templates;
  const std::string file = ContentFiles::YamlPath(kTemplateFolder, path);
  const std::string key = ContentFiles::FullPath(file);
  if (const auto found = templates->find(key); found != templates->end()) return found->second.get();
  if (!ContentFiles::Exists(file)) return nullptr;

  const Blueprint& blueprint = ComposeObjectFile(kTemplateFolder, path);
  // Stored before it is filled, so that a component in the template that refers to the same
  // template finds this root instead of building it again without end.
  SceneObject& root = *((*templates)[key] = std::make_unique<SceneObject>());
  TreeBuilder builder;
  builder.Create(root, blueprint);
  builder.ReadComponents(root);
  return &root;
}

void TreeBuilder::BuildScene(std::string_view name, SceneObject& top) {
  Reporting({}, [&] {
    const Blueprint& blueprint = ComposeObjectFile(kSceneFolder, name);
    const Node components = Member(blueprint.fields, "components");
    // Entries under `components` are merged in with the leftover keys, so that they are reported
    // as well.
    const Node stray = MergeEntries(Without(blueprint.fields, {"name", "components"}), components);
    for (const Node::Entry& entry : stray.Entries()) {
      Content::Report(entry.key.Location(), fmt::format("a scene has only children, and no '{}'", entry.key.Text()));
    }
    TreeBuilder builder;
    builder.blueprints_[&top] = &blueprint;
    builder.CreateChildren(top, blueprint);
    builder.ReadComponents(top);
  });
}

SceneObject& TreeBuilder::BuildObject(const Node& node, Ref<SceneObject> parent) {
  const Blueprint blueprint = ComposeObject(node);
  SceneObject& root = (parent ? *parent : Scene::Top()).Adopt(std::make_unique<SceneObject>());
  TreeBuilder builder;
  builder.Create(root, blueprint);
  builder.ReadComponents(root);
  return root;
}

void TreeBuilder::Create(SceneObject& object, const Blueprint& blueprint) {
  blueprints_[&object] = &blueprint;
  // The parent's fields have been read by now, because Create goes on to the children last.
  object.static_ = object.parent_ && object.parent_->static_;
  ReadFields(blueprint.fields, object, {"components"});
  if (object.layer_ < 0 || object.layer_ >= kLayerCount) {
    Content::Report(blueprint.fields.Find("layer")->Location(), "a layer lies in 0..31");
    object.layer_ = 0;
  }
  CreateComponents(object, Member(blueprint.fields, "components"));
  CreateChildren(object, blueprint);
}

void TreeBuilder::CreateComponents(SceneObject& object, const Node& components) {
  for (const Node::Entry& entry : components.Entries()) {
    Reporting(entry.key.Location(), [&] {
      // What follows a "#" only tells several components of one class apart.
      Component& component = object.Attach(TypeInfo::Named(Split(entry.key.Text(), '#').front()));
      // A component written without fields gets an empty mapping, which still carries the key's
      // location for messages.
      unread_.push_back({&component, entry.value.IsNull() ? Node::Map({}, entry.key.Location()) : entry.value});
    });
  }
}

void TreeBuilder::CreateChildren(SceneObject& object, const Blueprint& blueprint) {
  for (const Blueprint& child : blueprint.children) Create(object.Adopt(std::make_unique<SceneObject>()), child);
}

void TreeBuilder::ReadComponents(SceneObject& root) {
  const AssetStore::Batch batch;
  const Scope scope(this);
  root_ = &root;
  for (const Unread& entry : unread_) {
    current_ = entry.component->owner_;
    Reporting(entry.fields.Location(), [&entry] {
      const Node* enabled = entry.fields.IsMap() ? entry.fields.Find("enabled") : nullptr;
      // Sets the flag directly, since no hooks may run here, and keeps the key from ReadInstance.
      if (enabled) entry.component->enabled_ = enabled->AsBool();
      ReadInstance(enabled ? Without(entry.fields, {"enabled"}) : entry.fields, *entry.component);
    });
  }
}

Ref<SceneObject> TreeBuilder::CurrentObject() { return active_builder ? active_builder->current_ : nullptr; }

// Needs an active builder with a current object; FindObject checks for one before it gets here.
// The climb must stop at `root_`, since objects above it have no entry in `blueprints_` and `at`
// would throw.
Ref<SceneObject> TreeBuilder::RootOfFile(Name file) {
  const TreeBuilder& builder = *active_builder;
  SceneObject* object = builder.current_;
  while (object != builder.root_ && std::ranges::count(builder.blueprints_.at(object)->files, file) == 0) {
    object = object->parent_;
  }
  return object;
}

}  // namespace engine
