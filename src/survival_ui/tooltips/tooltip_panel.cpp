/*
 * Fills, places and hides the one tooltip box that all tooltip sources share. Set writes the words
 * into both layouts, switches on the layout that fits, with or without an icon, and shows the
 * panel. From then on OnFrame keeps the panel's own rectangle at the pointer, while the box inside
 * it keeps the side that was chosen in Set. The target decides how long it stays: Hide clears it,
 * and OnFrame hides a panel that has none.
 */
#include "survival_ui/tooltips/tooltip_panel.h"

#include "data/items/craft_data.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival_ui/the_ui.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kStirredSeconds = 0.1f;

Vec2 PointerOnCanvas() { return TheUI::Get()->ScreenPointToCanvasPos(PlayerControlsMouse::Get()->GetMousePosition()); }

void Write(std::initializer_list<Ref<ui::Text>> labels, const std::string& text) {
  for (const Ref<ui::Text> label : labels) {
    if (label) label->text = text;
  }
}

}  // namespace

ENGINE_REGISTER(TooltipPanel);

void TooltipPanel::Describe(Type<TooltipPanel>& type) {
  type.Base<UIPanel>();
  type.Field("box", &TooltipPanel::box).Required();
  type.Field("icon_group", &TooltipPanel::icon_group).Required();
  type.Field("icon", &TooltipPanel::icon);
  type.Field("title", &TooltipPanel::title);
  type.Field("desc", &TooltipPanel::desc);
  type.Field("text_only_group", &TooltipPanel::text_only_group).Required();
  type.Field("title2", &TooltipPanel::title2);
  type.Field("desc2", &TooltipPanel::desc2);
}

void TooltipPanel::OnCreated() {
  UIPanel::OnCreated();
  _instance = this;
  rect = ui::Rect::Of(*Owner());
  // The authored sizes are kept here, before SetSize can change them, so that ResetSize can bring
  // them back.
  start_width = RoundToInt(box->Size().x);
  start_height = RoundToInt(box->Size().y);
  if (desc) start_text_size = RoundToInt(desc->size);
}

void TooltipPanel::OnFrame() {
  UIPanel::OnFrame();
  FollowPointer();
  // FollowPointer may just have hidden the panel and cleared the target; hiding then simply runs a
  // second time.
  if (!target) Hide(false);
}

void TooltipPanel::Set(Ref<Selectable> object, Ref<CraftData> data) {
  // Without data nothing is touched: an earlier tooltip keeps its words and its target.
  if (data) Set(object, data->title(), data->desc, data->icon);
}

void TooltipPanel::Set(Ref<Selectable> object, const std::string& atitle, const std::string& adesc,
                       Ref<ui::Sprite> aicon) {
  target = object;
  Write({title, title2}, atitle);
  Write({desc, desc2}, adesc);
  if (icon) icon->sprite = aicon;
  icon_group->SetActive(static_cast<bool>(aicon));
  text_only_group->SetActive(!aicon);
  Show(false);
  TurnBoxInwards();
  // Comes after Show, so that a target which is no longer hovered, or a moving pointer, hides the
  // panel again at once.
  FollowPointer();
}

/// The box hangs to the right of the pointer and below it, except in the screen's last quarter either way.
void TooltipPanel::TurnBoxInwards() {
  const Vec2 pointer = PointerOnCanvas();
  const Vec2 quarter = TheUI::Get()->GetCanvasSize() / 4.0f;
  // A pivot of 1 puts the box's right or top edge at the pointer, 0 its left or bottom edge. On a
  // canvas of 1920 by 1080 the quarters are 480 and 270: at (500, -300) the pivot is (1, 0), and
  // the box lies to the left of the pointer and above it.
  box->SetPivot({pointer.x >= quarter.x ? 1 : 0, pointer.y >= -quarter.y ? 1 : 0});
  box->SetAnchoredPosition({0, 0});
}

void TooltipPanel::FollowPointer() {
  rect->SetAnchoredPosition(PointerOnCanvas());
  if (target && (!target->IsHovered() || PlayerControlsMouse::Get()->IsMovingMouse(kStirredSeconds))) Hide(false);
}

void TooltipPanel::SetSize(int width, int height, int text) {
  box->SetSize({width, height});
  for (const Ref<ui::Text> label : {desc, desc2}) {
    if (label) label->size = static_cast<float>(text);
  }
}

void TooltipPanel::Hide(bool instant) {
  UIPanel::Hide(instant);
  // With the target forgotten, GetTarget no longer matches, and a TooltipTarget may open the panel
  // for the same object again.
  target = nullptr;
}

}  // namespace Thornvale
