#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect.h"
#include "fps/ui/user_interface_behaviour.h"

namespace engine::ui {
class CanvasGroup;
class Font;
class Image;
class Sprite;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

class UI_ItemContainerInterface;
class UI_ItemSlotInterface;

/// The row of holster slots. A tap selects one, and a long press drops what is in the hand.
class UI_Hotbar : public UserInterfaceBehaviour {
 public:
  engine::Ref<UI_ItemContainerInterface> m_ContainerInterface;
  bool m_FadeHotbarWhenNotUsed = false;
  engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
  float m_HotbarFadeSpeed = 0;   ///< Alpha a frame.
  float m_HotbarStayAmount = 0;  ///< Seconds.
  engine::Color m_FrameColor{0, 1, 1, 1};
  engine::Ref<engine::ui::Sprite> m_FrameSprite;
  bool m_EnableCustomNumbering = false;
  engine::Ref<engine::ui::Font> m_CustomNumberingFont;
  int m_NumberFontSize = 12;
  engine::ui::Anchor m_NumberAnchor = engine::ui::Anchor::kTopLeft;
  engine::Vec2 m_NumberOffset;
  engine::Color m_NumberColor = engine::kGray;

  static void Describe(engine::Type<UI_Hotbar>& type);

  /// Selects in the container, whose notice then calls `SelectSlot`.
  void Select(int index);

  /// Moves the frame, and shows the hotbar again.
  void SelectSlot(int index);

  /// Drop item.
  void f_丢弃物品();

 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;

  void CreateFrame();
  void NumberSlots();
  void FadeTo(float alpha);
  engine::Routine Fade(float alpha);

  engine::Ref<UI_ItemSlotInterface> m_SelectedSlot;
  engine::Ref<engine::ui::Image> m_Frame;
  engine::RoutineHandle m_AlphaSetter;
  float m_NextTimeDisableHotbar = 0;
  bool m_HotbarDisabled = false;
};

}  // namespace Brackfell::UserInterface
