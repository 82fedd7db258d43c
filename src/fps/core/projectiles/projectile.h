#pragma once

#include "engine/scene/component.h"

namespace Brackfell {

class Entity;

/// Base of what a weapon throws or shoots as an object of its own.
class Projectile : public engine::Component {
 public:
  virtual void Launch(engine::Ref<Entity> launcher) = 0;

 protected:
  static constexpr float kLongestFlight = 20;  ///< Seconds, after which one that has hit nothing is removed.
};

}  // namespace Brackfell
