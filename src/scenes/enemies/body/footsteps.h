#pragma once

#include <array>
#include <optional>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace Mirelock {

/// Watches a figure's feet for the moments at which they come down.
class Footsteps {
 public:
  void Setup(const engine::Animator& animator);
  /// Call it once a frame. Answers the position of a foot that has just been set down.
  std::optional<engine::Vec3> Update();

 private:
  struct Foot {
    engine::Ref<engine::SceneObject> bone;
    float height = 0;
    bool isDescending = false;
    bool isRaised = false;
  };

  bool HasLanded(Foot& foot) const;

  engine::Ref<engine::SceneObject> _root;
  std::array<Foot, 2> _feet;
};

}  // namespace Mirelock
