/*
 * Rebuilds the markers in each late frame from the living characters. Last frame's markers are set
 * aside as stale, each character takes its own back through `Reuse` or gets a new copy of the
 * prototype, and what is still stale at the end is destroyed. `PlaceBar` and `PlaceArrow` work out
 * a point in pixels, which `Place` turns into a position on this component's rectangle.
 */
#include "scenes/enemies/overlays/enemy_display_manager.h"

#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/ui/rect.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/characters.h"
#include "scenes/enemies/overlays/health_bar.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kInsideScreen = -0.01F;  ///< Shares of the screen.
constexpr float kArrowMargin = 0.05F;

/// -1 or 1 for a coordinate beyond the arrows' band, otherwise 0.
float EdgeOf(float coordinate) {
  // 0.02 gives -1, 0.5 gives 0 and 0.97 gives 1.
  return coordinate < kArrowMargin ? -1.0F : (coordinate > 1 - kArrowMargin ? 1.0F : 0.0F);
}

}  // namespace

ENGINE_REGISTER(EnemyDisplayManager);

void EnemyDisplayManager::Describe(engine::Type<EnemyDisplayManager>& type) {
  type.Field("HealthPrototype", &EnemyDisplayManager::HealthPrototype);
  type.Field("ArrowPrototype", &EnemyDisplayManager::ArrowPrototype);
  type.Field("Player", &EnemyDisplayManager::Player);
  type.Field("Offset", &EnemyDisplayManager::Offset);
}

void EnemyDisplayManager::OnLateFrame() {
  Markers staleBars = std::exchange(_bars, {});
  Markers staleArrows = std::exchange(_away, {});
  for (const Character& character : Characters::AllAlive()) {
    if (!character.Actor || (Player && character.Actor->Side == Player->Side)) continue;
    if (HealthPrototype && character.IsInSight(kInsideScreen)) {
      PlaceBar(*(_bars[character.Object] = Reuse(staleBars, character, HealthPrototype)), character);
    } else if (ArrowPrototype) {
      PlaceArrow(*(_away[character.Object] = Reuse(staleArrows, character, ArrowPrototype)), character);
    }
  }
  for (const Markers* stale : {&staleBars, &staleArrows}) {
    for (const auto& [character, marker] : *stale) Destroy(marker->Owner());
  }
}

Ref<ui::Rect> EnemyDisplayManager::Reuse(Markers& old, const Character& character, Ref<ui::Rect> prototype) {
  // Taking the entry out of `old` is what saves the marker from the clean-up at the end of
  // `OnLateFrame`.
  if (const auto known = old.extract(character.Object)) return known.mapped();
  const Ref<ui::Rect> marker = Instantiate(prototype, Owner());
  marker->Owner()->SetActive(true);
  return marker;
}

void EnemyDisplayManager::PlaceBar(ui::Rect& bar, const Character& character) const {
  bar.GetComponent<HealthBar>()->Target = character.Object;
  // Both axes of the offset scale with the height, so its shape doesn't depend on the aspect
  // ratio: 0.1 is 108 pixels on a screen 1080 high.
  Place(bar, Vec2(character.ViewportPoint()) * Screen::Size() + Offset * Screen::Size().y);
}

void EnemyDisplayManager::PlaceArrow(ui::Rect& arrow, const Character& character) const {
  const Vec3 view = character.ViewportPoint();
  // Projection mirrors a point behind the camera, so it is flipped back: (0.3, 0.6) becomes (0.7,
  // 0.4).
  const Vec2 point = view.z < 0 ? 1.0F - Vec2(view) : Vec2(view);
  Place(arrow, glm::clamp(point, kArrowMargin, 1 - kArrowMargin) * Screen::Size());
  Vec3 angles = arrow.Owner()->LocalEulerAngles();
  // The arrow points up at 0 degrees and positive angles turn it to the left: the right edge gives
  // -90, the upper right corner -45.
  angles.z = std::atan2(-EdgeOf(point.x), EdgeOf(point.y)) * kRadToDeg;
  arrow.Owner()->SetLocalEulerAngles(angles);
}

void EnemyDisplayManager::Place(ui::Rect& marker, Vec2 pixels) const {
  marker.Owner()->SetLocalPosition({ui::Rect::Of(*Owner())->ScreenToLocal(pixels), marker.Owner()->LocalPosition().z});
}

}  // namespace Mirelock
