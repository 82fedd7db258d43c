/*
 * Puts a caption on a full-screen panel and makes the panel reachable through a static reference.
 */
#include "survival_ui/hud/black_panel.h"

#include "engine/prelude.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(BlackPanel);

void BlackPanel::Describe(Type<BlackPanel>& type) {
  type.Base<UIPanel>();
  type.Field("text", &BlackPanel::text);
}

void BlackPanel::OnCreated() {
  UIPanel::OnCreated();
  // The panel created last is the one that Get returns.
  _instance = this;
  SetCaption("");
}

void BlackPanel::ShowText(const std::string& caption, bool instant) {
  // Set before showing, so that an earlier caption is not seen first.
  SetCaption(caption);
  Show(instant);
}

void BlackPanel::Hide(bool instant) {
  UIPanel::Hide(instant);
  SetCaption("");
}

void BlackPanel::SetCaption(const std::string& caption) {
  if (text) text->text = caption;
}

}  // namespace Thornvale
