#pragma once

#include "engine/scene/component.h"
#include "fps/core/effects/sound_player.h"
#include "fps/core/events/message.h"

namespace engine {
class Animator;
}

namespace engine::ui {
class CanvasGroup;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

/// A window that an animator shows and hides. It stays active, and takes the pointer only while shown.
class Panel : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_设置;  ///< Settings: closed whenever the panel hides.
  Brackfell::Message<bool> VisibilityChanged;
  bool m_ShowOnAwake = false;
  engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
  engine::Ref<engine::Animator> m_Animator;
  float m_DefaultSpeed = 1;
  float m_ShowSpeed = 1;
  float m_HideSpeed = 1;
  float m_RefreshSpeed = 1;
  engine::Ref<engine::AudioClip> m_ShowSound;
  SoundPlayer m_ShowAudio;  ///< Also heard on hiding.
  float m_ShowSoundVolume = 0.5F;

  static void Describe(engine::Type<Panel>& type);

  bool IsVisible() const { return is_visible; }
  bool IsInteractable() const { return is_interactable; }
  void SetIsInteractable(bool isInteractable);

  void TryShow(bool show);

  /// Answers whether there is an animator to play the refresh.
  bool TryRefresh();

  /// Hides it at once and silently.
  bool TryEnableDefaultMode();

 private:
  void OnCreated() override;

  bool is_visible = false;
  bool is_interactable = false;
};

}  // namespace Brackfell::UserInterface
