#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace support {

/// Something on the screen to point at. A text, a point, an object or a component converts to one.
class Target {
 public:
  /// Where it is now, and whether a press there would reach it.
  struct Place {
    engine::Vec2 point;
    bool reachable = true;
  };

  /// A visible text: the topmost that reads exactly so, or else that contains it.
  Target(const char* text) : Target(std::string(text)) {}
  Target(const std::string& text);
  /// Pixels from the bottom left.
  Target(engine::Vec2 screen_point);
  /// As the main camera sees it.
  Target(engine::Vec3 world_point);
  /// The middle of an interface element, or the position of any other object.
  Target(engine::Ref<engine::SceneObject> object);
  template <class T>
  Target(engine::Ref<T> component) : Target(component->Owner()) {}

  /// A point of an interface element: (0, 0) is its lower left, (1, 1) its upper right. For sliders.
  static Target Within(engine::Ref<engine::SceneObject> element, engine::Vec2 share);
  /// An active object by its name, or the end of its path: "Close", "Shop/Close". `share` is as for `Within`.
  static Target Named(const std::string& path, engine::Vec2 share = {0.5F, 0.5F});

  /// Empty while it is not on the screen.
  std::optional<Place> Locate() const { return locate(); }
  const std::string& Description() const { return description; }

 private:
  Target(std::string description, std::function<std::optional<Place>()> locate);

  std::string description;
  std::function<std::optional<Place>()> locate;
};

}  // namespace support
