#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine::ui {
class Rect;
}

/// A handle by which a panel is dragged about.
class PanelPointMove : public engine::Component, public engine::ui::DragListener {
 public:
  engine::Ref<engine::ui::Rect> target;

  static void Describe(engine::Type<PanelPointMove>& type);

 private:
  void OnBeginDrag(const engine::ui::PointerEvent& event) override;
  void OnDrag(const engine::ui::PointerEvent& event) override;
  engine::Vec2 InCanvasUnits(engine::Vec2 screen_point) const;

  engine::Vec2 offset;  ///< From the panel's anchored position to the pointer.
};
