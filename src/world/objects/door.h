#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Thornvale {

class PlayerCharacter;

/// Opens and shuts when it is used.
class Door : public engine::Component {
 public:
  void OnUse(engine::Ref<PlayerCharacter> character);

 private:
  void OnFirstFrame() override;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Collider> collide;
  bool opened = false;
};

}  // namespace Thornvale
