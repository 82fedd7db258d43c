#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Thornvale {

/// Shows an effect on an equipped item while its wearer plays a certain animation.
class ItemAnimFX : public engine::Component {
 public:
  std::string anim;
  engine::Ref<engine::SceneObject> fx;

  static void Describe(engine::Type<ItemAnimFX>& type);

  void OnAnim(const std::string& name, float duration);

 private:
  void OnFirstFrame() override;
};

}  // namespace Thornvale
