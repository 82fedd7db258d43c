#pragma once

#include <map>

#include "engine/scene/component.h"

namespace engine::ui {
class Rect;
}

namespace Mirelock {

class Actor;
struct Character;

/// Keeps a health bar by every hostile character on the screen, and an arrow at the screen's edge for every other.
/// It sits on a rectangle that fills the screen.
class EnemyDisplayManager : public engine::Component {
 public:
  engine::Ref<engine::ui::Rect> HealthPrototype;  ///< With a `HealthBar`.
  engine::Ref<engine::ui::Rect> ArrowPrototype;   ///< Points up.
  engine::Ref<Actor> Player;                      ///< Its side gets no markers.
  engine::Vec2 Offset{0, 0.1F};                   ///< From the feet to the bar, in heights of the screen.

  static void Describe(engine::Type<EnemyDisplayManager>& type);

 private:
  /// By the character's object.
  using Markers = std::map<engine::Ref<engine::SceneObject>, engine::Ref<engine::ui::Rect>>;

  void OnLateFrame() override;

  engine::Ref<engine::ui::Rect> Reuse(Markers& old, const Character& character,
                                      engine::Ref<engine::ui::Rect> prototype);
  void PlaceBar(engine::ui::Rect& bar, const Character& character) const;
  void PlaceArrow(engine::ui::Rect& arrow, const Character& character) const;
  void Place(engine::ui::Rect& marker, engine::Vec2 pixels) const;

  Markers _bars;
  Markers _away;
};

}  // namespace Mirelock
