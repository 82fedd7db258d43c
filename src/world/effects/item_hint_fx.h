#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Thornvale {

/// Base of the effects that show an item in the world, with the name of what can be done with it there.
class ItemHintFX : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> icon_group;  ///< Holds the two below.
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> title;

  static void Describe(engine::Type<ItemHintFX>& type);

 protected:
  /// Moves there and faces the camera.
  void ShowAt(engine::Vec3 position);
};

}  // namespace Thornvale
