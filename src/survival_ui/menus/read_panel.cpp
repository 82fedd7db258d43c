/*
 * Shows a heading with either a text or a picture, on a panel that callers look up by its id.
 * Panels enter panel_list when created and leave it when destroyed; both ShowPanel overloads end
 * in ShowPage.
 */
#include "survival_ui/menus/read_panel.h"

#include <algorithm>

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(ReadPanel);

void ReadPanel::Describe(Type<ReadPanel>& type) {
  type.Base<UIPanel>();
  type.Field("panel_id", &ReadPanel::panel_id);
  type.Field("title", &ReadPanel::title).Required();
  type.Field("desc", &ReadPanel::desc);
  type.Field("image", &ReadPanel::image);
  type.Method("ClickOK", &ReadPanel::ClickOK);
}

Ref<ReadPanel> ReadPanel::Get(int id) { return panel_list.contains(id) ? panel_list.at(id) : nullptr; }

bool ReadPanel::IsAnyVisible() {
  return std::ranges::any_of(panel_list, [](const auto& entry) { return entry.second->visible; });
}

void ReadPanel::OnCreated() {
  UIPanel::OnCreated();
  // The id is the key here and in OnDestroyed, so it must be unique and must not change while the
  // panel lives.
  panel_list[panel_id] = this;
}

void ReadPanel::OnDestroyed() { panel_list.erase(panel_id); }

void ReadPanel::ShowPanel(const std::string& heading, const std::string& text) { ShowPage(heading, text, nullptr); }

void ReadPanel::ShowPanel(const std::string& heading, Ref<ui::Sprite> sprite) { ShowPage(heading, "", sprite); }

void ReadPanel::ShowPage(const std::string& heading, const std::string& text, Ref<ui::Sprite> sprite) {
  title->text = heading;
  // A picture page passes an empty text, which clears what the last note left here.
  if (desc) desc->text = text;
  if (image) {
    image->sprite = sprite;
    // Without a sprite the image is switched off, so a text page shows no old picture.
    image->SetEnabled(static_cast<bool>(sprite));
  }
  Show(false);
}

void ReadPanel::ClickOK() { Hide(false); }

}  // namespace Thornvale
