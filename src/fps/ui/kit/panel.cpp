/*
 * Switches a panel between shown and hidden, keeping the animator, pointer blocking, sounds and
 * listeners in step with is_visible. OnCreated hands the speeds to the animator and then picks the
 * starting state. Later changes go through TryShow, which ignores a request for the state the
 * panel is already in, while TryRefresh sets off an animation without touching that state.
 */
#include "fps/ui/kit/panel.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "fps/core/effects/audio_utils.h"

using namespace engine;

namespace Brackfell::UserInterface {

ENGINE_REGISTER(Panel);

void Panel::Describe(Type<Panel>& type) {
  type.Field("m_设置", &Panel::m_设置);
  type.Field("m_ShowOnAwake", &Panel::m_ShowOnAwake);
  type.Field("m_CanvasGroup", &Panel::m_CanvasGroup);
  type.Field("m_Animator", &Panel::m_Animator);
  type.Field("m_DefaultSpeed", &Panel::m_DefaultSpeed);
  type.Field("m_ShowSpeed", &Panel::m_ShowSpeed);
  type.Field("m_HideSpeed", &Panel::m_HideSpeed);
  type.Field("m_RefreshSpeed", &Panel::m_RefreshSpeed);
  type.Field("m_ShowSound", &Panel::m_ShowSound);
  type.Field("m_ShowAudio", &Panel::m_ShowAudio);
  type.Field("m_ShowSoundVolume", &Panel::m_ShowSoundVolume);
  type.Method("TryShow", &Panel::TryShow);
}

void Panel::OnCreated() {
  if (m_Animator) {
    m_Animator->SetFloat("Default Speed", m_DefaultSpeed);
    m_Animator->SetFloat("Show Speed", m_ShowSpeed);
    m_Animator->SetFloat("Hide Speed", m_HideSpeed);
    m_Animator->SetFloat("Refresh Speed", m_RefreshSpeed);
  }
  // TryShow(false) would return at once here, because is_visible starts out false, so a panel that
  // starts hidden goes through TryEnableDefaultMode instead.
  if (m_ShowOnAwake) {
    TryShow(true);
  } else {
    TryEnableDefaultMode();
  }
}

void Panel::SetIsInteractable(bool isInteractable) {
  if (m_CanvasGroup) m_CanvasGroup->blocks_pointer = isInteractable;
  is_interactable = isInteractable;
}

void Panel::TryShow(bool show) {
  if (is_visible == show) return;
  if (!show && m_设置) m_设置->SetActive(false);
  if (m_Animator) {
    m_Animator->ResetTrigger(show ? Name("Hide")
                                  : Name("Show"));  // Of two requests in one frame, the later one counts.
    m_Animator->SetTrigger(show ? Name("Show") : Name("Hide"));
  }
  SetIsInteractable(show);
  is_visible = show;
  // Sent after both flags are set, so a listener that asks IsVisible gets the new answer.
  VisibilityChanged.Send(show);

  m_ShowAudio.Play2D();
  if (show && m_ShowSound) AudioUtils::Instance()->Play2D(m_ShowSound, m_ShowSoundVolume);
}

bool Panel::TryRefresh() {
  if (m_Animator) m_Animator->SetTrigger("Refresh");
  return static_cast<bool>(m_Animator);
}

bool Panel::TryEnableDefaultMode() {
  // Enters the Hide state at its end (normalized time 1), so that no closing animation is seen.
  if (m_Animator) m_Animator->Play("Hide", 0, 1);
  SetIsInteractable(false);
  is_visible = false;
  return true;
}

}  // namespace Brackfell::UserInterface
