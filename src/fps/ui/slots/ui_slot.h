#pragma once

#include "engine/math/color.h"
#include "engine/ui/pointer_event.h"
#include "fps/core/effects/sound_player.h"
#include "fps/core/events/message.h"
#include "fps/ui/user_interface_behaviour.h"

namespace engine::ui {
class Graphic;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

template <class T>
class UI_ContainerInterface;

/// Base of the HUD's slots: shows its state by a tint, reports the pointer, and times a long press.
class UI_Slot : public UserInterfaceBehaviour,
                public engine::ui::PressListener,
                public engine::ui::HoverListener,
                public engine::ui::DragListener {
 public:
  using PointerEvent = engine::ui::PointerEvent;

  enum class State { Normal, Highlighted, Pressed };

  struct Transition {
    engine::Color NormalColor = engine::kGray;
    engine::Color HighlightedColor = engine::kGray;  ///< Also whenever the slot is selected.
    engine::Color PressedColor = engine::kGray;
    float FadeDuration = 0.1F;  ///< Real seconds.

    static void Describe(engine::Type<Transition>& type);
  };

  engine::Event<> OnPointerDownEvent;
  Brackfell::Message<engine::Ref<UI_Slot>> Refresh;  ///< Its content has been redrawn.
  Brackfell::Message<engine::Ref<UI_Slot>, PointerEvent> PointerDown;
  Brackfell::Message<engine::Ref<UI_Slot>, PointerEvent> PointerUp;
  engine::Event<> LongEV;
  float longTime = 2;  ///< Game seconds that make a long press.
  Brackfell::Message<PointerEvent, engine::Ref<UI_Slot>> BeginDrag;
  Brackfell::Message<PointerEvent, engine::Ref<UI_Slot>> Drag;
  Brackfell::Message<PointerEvent, engine::Ref<UI_Slot>> EndDrag;
  Brackfell::Message<State> StateChanged;
  engine::Ref<UI_ContainerInterface<UI_Slot>> BaseParent;
  /// Its own, unless one is given.
  engine::Ref<engine::ui::Graphic> _Graphic;  // NOLINT(bugprone-reserved-identifier): its established name.
  Transition m_Transition;
  SoundPlayer m_PointerDownAudio;

  static void Describe(engine::Type<UI_Slot>& type);

  virtual void Select();
  virtual void Deselect();

 protected:
  UI_Slot() = default;

  void OnCreated() override;
  void OnDestroyed() override { OnDisabled(); }

  bool m_Selected = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPhysicsStep() override;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override { BeginDrag.Send(event, this); }
  void OnDrag(const PointerEvent& event) override { Drag.Send(event, this); }
  void OnEndDrag(const PointerEvent& event) override { EndDrag.Send(event, this); }

  void RefreshState(State state);

  float longCurr = 0;
  bool startLongEv = false;
  State m_State = State::Normal;
  bool m_Pressed = false;
  bool m_PointerHovering = false;
};

}  // namespace Brackfell::UserInterface
