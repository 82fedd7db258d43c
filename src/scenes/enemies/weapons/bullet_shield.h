#pragma once

#include "engine/scene/component.h"

namespace Mirelock {

/// A trigger that stops the bullets of enemy guns which come at its front.
class BulletShield : public engine::Component {
 public:
  bool Faces(engine::Vec3 shotDirection) const { return engine::Dot(Forward(), shotDirection) < 0; }
};

}  // namespace Mirelock
