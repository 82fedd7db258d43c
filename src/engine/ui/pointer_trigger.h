#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine::ui {

/// Turns pointer events into events that content can bind and code can listen to. Presses and drags that nobody
/// listens to go on to the parents.
class PointerTrigger : public Component, public PressListener, public HoverListener, public DragListener {
 public:
  using PointerSignal = Event<const PointerEvent&>;

  PointerSignal onDown;
  PointerSignal onUp;
  PointerSignal onClick;
  PointerSignal onEnter;
  PointerSignal onExit;
  PointerSignal onBeginDrag;
  PointerSignal onDrag;
  PointerSignal onEndDrag;

  static void Describe(Type<PointerTrigger>& type);

 private:
  void OnPointerDown(const PointerEvent& event) override { onDown.Invoke(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp.Invoke(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick.Invoke(event); }
  void OnPointerEnter(const PointerEvent& event) override { onEnter.Invoke(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit.Invoke(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Invoke(event); }
  void OnDrag(const PointerEvent& event) override { onDrag.Invoke(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag.Invoke(event); }
  bool TakesPresses() const override;
  bool TakesDrags() const override;
};

}  // namespace engine::ui
