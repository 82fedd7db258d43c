/*
 * Lets interface tests look elements up by name and point the mouse at them. Each injected event
 * is followed by one step, so a click costs three: move, press and release. Inactive objects are
 * found too, and the name has to exist because the result is dereferenced at once.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect.h"
#include "support/fixture.h"

// Finding elements and pointing at them, one frame for each event.
namespace engine::ui::test {

inline Ref<Rect> RectNamed(std::string_view name) { return Rect::Of(*Scene::FindObject(name, Inactive::kInclude)); }

inline Vec2 CenterOf(std::string_view name) { return RectNamed(name)->ScreenArea().Center(); }

inline void Do(InputEvent event) {
  Input::Inject(std::move(event));
  support::Step();
}

inline void MoveMouse(Vec2 point) { Do(MouseMoveEvent{point, point - Input::MousePosition()}); }

inline void Click(Vec2 point, Key button = Key::MouseLeft) {
  MoveMouse(point);
  Do(KeyEvent{button, true});
  Do(KeyEvent{button, false});
}

}  // namespace engine::ui::test
