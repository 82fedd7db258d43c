#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine::ui {
class ScrollView;
}

/// Swallows the clicks on a text but hands its drags to the list around it, so that the list still scrolls.
class ChatLinkListener : public engine::Component, public engine::ui::PressListener, public engine::ui::DragListener {
 public:
  engine::Ref<engine::ui::ScrollView> Scroll;

  static void Describe(engine::Type<ChatLinkListener>& type);

 private:
  void OnBeginDrag(const engine::ui::PointerEvent& event) override;
  void OnDrag(const engine::ui::PointerEvent& event) override;
  void OnEndDrag(const engine::ui::PointerEvent& event) override;
};
