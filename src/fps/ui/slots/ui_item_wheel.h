#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/key.h"
#include "fps/ui/user_interface_behaviour.h"

namespace engine {
class AudioSource;
}

namespace engine::ui {
class Rect;
class Text;
}  // namespace engine::ui

namespace Brackfell::Items {
class ItemContainer;
class ItemSlot;
}  // namespace Brackfell::Items

namespace Brackfell::UserInterface {

class Panel;
class UI_WheelSlot;

/// The holster as a ring. While its key is held, time slows and the mouse points at a slot; letting go selects it.
class UI_ItemWheel : public UserInterfaceBehaviour {
 public:
  std::string m_HolsterContainerName;
  engine::Key m_ItemWheelKey = engine::Key::Q;
  engine::Ref<Panel> m_Panel;
  float m_ToggleCooldown = 0.25F;  ///< Game seconds.
  float m_Sensitivity = 3;
  float m_Range = 3;
  engine::Ref<engine::ui::Text> m_DescriptionText;
  engine::Ref<engine::ui::Text> m_ItemNameText;
  engine::Ref<engine::SceneObject> m_TileSeparator;
  bool m_EnableWheelArrow = false;
  engine::Ref<engine::ui::Rect> m_WheelArrow;
  bool m_SlowDownTime = false;
  float m_SlowDownTimeMultiplier = 0.35F;
  float m_SlowDownTimeSpeed = 3;  ///< Share of the way a frame; 1 and more is at once.
  float m_BackgroundAudioVolume = 0.25F;

  static void Describe(engine::Type<UI_ItemWheel>& type);

  void OnAttachment() override;

  bool TryStart_ItemWheelInspection();
  bool TryStop_ItemWheelInspection();
  void HandleSlotSelection(int index);

 private:
  static constexpr int kNoSlot = -1;

  void OnCreated() override;
  void OnFrame() override;

  void LinkSlots();
  bool CanToggle() const;
  void SetOpen(bool open);
  void FollowKey();
  void OnShown();
  void FollowMouse();
  float MoveCursor();

  /// Empty unless that slot stands for one of the holster's.
  engine::Ref<UI_WheelSlot> LinkedSlot(int index) const;
  int SlotAt(float angle) const;
  void Highlight(int index);
  void ClearSelection();
  void ShowSlotInfo(int index);
  engine::Routine BlendTimeScale(float target);

  std::unordered_map<engine::Ref<UI_WheelSlot>, engine::Ref<Items::ItemSlot>> m_SlotDictionary;
  std::vector<engine::Ref<UI_WheelSlot>> m_WheelSlots;
  engine::Ref<Items::ItemContainer> m_HolsterContainer;
  int m_LastHighlightedSlot = 0;
  int m_LastSelectedSlot = kNoSlot;
  engine::Vec2 m_CursorPos;
  engine::Vec2 m_DirectionOfSelection;
  float m_NextTimeCanToggleWheel = 0;
  bool m_IsVisible = false;
  engine::Ref<engine::AudioSource> m_AudioSource;
};

}  // namespace Brackfell::UserInterface
