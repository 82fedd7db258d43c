#pragma once

#include <string>

#include "engine/ui/pointer_event.h"
#include "survival_ui/tooltips/tooltip_source.h"

namespace Thornvale {

class ItemSlot;

/// Describes an interface element once the pointer has been over it for a while.
class TooltipTargetUI : public TooltipSource, public engine::ui::HoverListener {
 public:
  std::string desc;
  float delay = 0.5f;  ///< Seconds.

  static void Describe(engine::Type<TooltipTargetUI>& described);

  engine::Ref<engine::ui::Canvas> GetCanvas() const { return canvas; }
  /// The canvas's rectangle.
  engine::Ref<engine::ui::Rect> GetRect() const;
  bool IsHover() const { return hover; }

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override { SetHover(false); }
  void OnPointerEnter(const engine::ui::PointerEvent&) override { SetHover(true); }
  void OnPointerExit(const engine::ui::PointerEvent&) override { SetHover(false); }
  void SetHover(bool hovered);

  engine::Ref<ItemSlot> slot;
  engine::Ref<engine::ui::Canvas> canvas;
  float timer = 0;  ///< Seconds of the present hover.
  bool hover = false;
};

}  // namespace Thornvale
