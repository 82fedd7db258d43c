#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// Fades and locks everything on and below its object.
class CanvasGroup : public Component {
 public:
  float alpha = 1;             ///< At 0 the elements still take the pointer.
  bool interactable = true;    ///< When false, controls are greyed and do nothing.
  bool blocks_pointer = true;  ///< When false, the pointer and ray tests pass through.
  bool ignore_parents = false;

  static void Describe(Type<CanvasGroup>& type);
};

/// What all the groups over an element come to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocks_pointer = true;

  static GroupState Of(const SceneObject& object);

  /// The state of `child`, given that this is its parent's.
  GroupState Below(const SceneObject& child) const;
};

}  // namespace engine::ui
