#pragma once

#include "engine/scene/component.h"

namespace engine {

class Model;

/// Gives each joint of a model an object below this one. A descendant that already has a joint's name becomes that
/// joint and is moved to its place, so a template lists only the bones that it hangs something on.
class Skeleton : public Component {
 public:
  Ref<Model> model;

  static void Describe(Type<Skeleton>& type);

  /// Happens by itself on creation, and only once.
  void Build();

 private:
  void OnCreated() override { Build(); }

  bool built_ = false;  ///< Described, so that a clone keeps the pose of its original.
};

}  // namespace engine
