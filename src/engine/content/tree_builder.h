#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/composition.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Builds scene objects from blueprints and runs no hooks. All objects and components exist before any field is read,
/// so references may point anywhere.
class TreeBuilder {
 public:
  /// Sets what relative references are read against, for as long as it lives.
  class Scope {
   public:
    explicit Scope(TreeBuilder* builder = nullptr);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    TreeBuilder* outer_;
  };

  /// Built once. Empty when there is no such file.
  static Ref<SceneObject> Template(std::string_view path);
  /// Adds the scene's roots to `top`.
  static void BuildScene(std::string_view name, SceneObject& top);
  static SceneObject& BuildObject(const Node& node, Ref<SceneObject> parent);

  /// The object whose components are being read; empty while an asset is read.
  static Ref<SceneObject> CurrentObject();
  /// The nearest object, from the current one up, that is the root of that file; else the root of what is being built.
  static Ref<SceneObject> RootOfFile(Name file);
  /// The parent, which for a scene's root is the scene itself.
  static Ref<SceneObject> Above(const SceneObject& object) { return object.parent_; }

 private:
  struct Unread {
    Component* component;
    Node fields;
  };

  void Create(SceneObject& object, const Blueprint& blueprint);
  void CreateComponents(SceneObject& object, const Node& components);
  void CreateChildren(SceneObject& object, const Blueprint& blueprint);
  void ReadComponents(SceneObject& root);

  std::vector<Unread> unread_;
  std::unordered_map<const SceneObject*, const Blueprint*> blueprints_;
  SceneObject* root_ = nullptr;
  SceneObject* current_ = nullptr;
};

}  // namespace engine
