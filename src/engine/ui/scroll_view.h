#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine::ui {

class Rect;

/// Slides a rectangle that is larger than its parent, by drag and wheel. Give that parent a `Mask`.
class ScrollView : public Component, public DragListener, public WheelListener {
 public:
  Ref<Rect> content;  ///< Anchored at its parent's top, or at its left when `horizontal`.
  Ref<Rect> thumb;    ///< Stretches over the part of its parent that stands for what is in view.
  bool horizontal = false;

  static void Describe(Type<ScrollView>& type);

  /// From 0 at the start of the content to 1 at its end.
  float Progress() const;
  void SetProgress(float progress);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnDisabled() override;
  void OnLateFrame() override;
  void OnWheel(const PointerEvent& event) override;

  int Axis() const { return horizontal ? 0 : 1; }
  /// The sign of the content's movement as the view goes towards its end.
  float Direction() const { return horizontal ? -1 : 1; }
  Ref<Rect> Viewport() const;
  float Range() const;
  float Offset() const;
  void ScrollTo(float offset);
  void ShowThumb();

  bool dragging_ = false;
  float dragged_ = 0;   ///< Canvas units during this frame.
  float velocity_ = 0;  ///< Canvas units a second.
};

}  // namespace engine::ui
