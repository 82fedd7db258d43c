/*
 * Shows messages as copies of a hidden template line, each of which waits, fades and is destroyed.
 * `PushMessage` fills in the copy and starts a `FadeMessage` routine for it, and that routine
 * enters the line in the list and removes it at the end. The list serves to enforce the limit: a
 * line too many pushes out the oldest.
 */
#include "fps/core/effects/ui_message_displayer.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Brackfell {

namespace {

std::string InCapitals(std::string text) {
  for (char& c : text) {
    // Only the letters a to z change; the bytes of other UTF-8 characters lie outside this range
    // and stay whole.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

ENGINE_REGISTER(UI_MessageDisplayer);

void UI_MessageDisplayer::Describe(Type<UI_MessageDisplayer>& type) {
  type.Field("m_限制数量", &UI_MessageDisplayer::m_限制数量);
  type.Field("m_MessageTemplate", &UI_MessageDisplayer::m_MessageTemplate).Required();
  type.Field("m_BaseMessageColor", &UI_MessageDisplayer::m_BaseMessageColor);
  type.Field("m_FadeDelay", &UI_MessageDisplayer::m_FadeDelay);
  type.Field("m_FadeSpeed", &UI_MessageDisplayer::m_FadeSpeed);
}

void UI_MessageDisplayer::OnFirstFrame() { m_MessageTemplate->SetActive(false); }

void UI_MessageDisplayer::Push(const std::string& message, Color color, int lineHeight) {
  if (const auto feed = Instance()) feed->PushMessage(message, color, lineHeight);
}

void UI_MessageDisplayer::PushMessage(const std::string& message, Color color, int lineHeight) {
  // Tests all four channels, so a colour with alpha 0 but some red, green or blue is kept, and its
  // line stays invisible.
  if (glm::length(color.Rgba()) < kTinyLength) color = m_BaseMessageColor;
  const auto line = Instantiate(m_MessageTemplate, m_MessageTemplate->Parent());
  // The template was hidden at the first frame, and its copies start out hidden too.
  line->SetActive(true);
  const auto text = line->GetComponentInChildren<ui::Text>();
  const auto group = line->GetComponent<ui::CanvasGroup>();
  if (!text || !group) return;

  text->text = InCapitals(message);
  // The text is opaque and the colour's alpha goes to the group, which is what the routine fades.
  text->color = color.WithAlpha(1);
  ui::Rect::Of(*text->Owner())->SetHeight(static_cast<float>(lineHeight));
  group->alpha = color.a;
  StartRoutine(FadeMessage(group));
}

Routine UI_MessageDisplayer::FadeMessage(Ref<ui::CanvasGroup> group) {
  canvasGroupsList.push_back(group);
  // With a limit of 10, the eleventh line destroys the first.
  if (std::ssize(canvasGroupsList) > m_限制数量) Remove(canvasGroupsList.front());
  co_await Seconds(m_FadeDelay);
  // The line may have been pushed out during the wait, so the group is checked before each use.
  // From alpha 1 at the default speed of 0.3 the fade takes about 3.3 s.
  while (group && group->alpha > 0) {
    group->alpha = MoveTowards(group->alpha, 0, Time::Delta() * m_FadeSpeed);
    co_await NextFrame();
  }
  Remove(group);
}

void UI_MessageDisplayer::Remove(Ref<ui::CanvasGroup> group) {
  std::erase(canvasGroupsList, group);
  if (group) Destroy(group->Owner());
}

}  // namespace Brackfell
