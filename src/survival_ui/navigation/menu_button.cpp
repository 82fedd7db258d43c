/*
 * Lets gamepads step through a group of buttons and click the selected one. Each button registers
 * itself on creation, and the first of its group becomes the leader, whose OnFirstFrame sorts the
 * group and whose OnFrame runs it. Only the leader's group_list and selection are in use.
 */
#include "survival_ui/navigation/menu_button.h"

#include <algorithm>

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/rect.h"
#include "survival/controls/player_controls.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(MenuButton);

void MenuButton::Describe(Type<MenuButton>& type) {
  type.Base<UISlot>();
  type.Field("group", &MenuButton::group);
  type.Field("menu_arrow", &MenuButton::menu_arrow);
  type.Field("starting", &MenuButton::starting);
}

std::vector<Ref<MenuButton>> MenuButton::GetGroup(const std::string& name) {
  return button_list.Where([&](Ref<MenuButton> member) { return member->group == name; });
}

Ref<MenuButton> MenuButton::GetGroupStart(const std::string& name) {
  return button_list.First([&](Ref<MenuButton> member) { return member->group == name && member->starting; });
}

void MenuButton::OnCreated() {
  UISlot::OnCreated();
  // Must come before Add, or the button would find itself in the group and no one would lead.
  is_leader = GetGroup(group).empty();
  button_list.Add(this);
  height = rect->AnchoredPosition().y;
  if (menu_arrow) CreateArrow();
}

void MenuButton::CreateArrow() {
  arrow = Instantiate(menu_arrow, Owner());
  const Ref<ui::Rect> arrow_rect = ui::Rect::Of(*arrow);
  // Centres the arrow just left of the button: widths of 200 and 40 give an x of -120.
  arrow_rect->SetAnchoredPosition({-(rect->Size().x + arrow_rect->Size().x) / 2, 0});
  SetArrow(false);
}

void MenuButton::OnFirstFrame() {
  UISlot::OnFirstFrame();
  if (!is_leader) return;
  // Gathered now because the group was still empty when the leader was created.
  group_list = GetGroup(group);
  // Highest first: heights of 60, 10 and -40 get the indices 0, 1 and 2.
  std::ranges::stable_sort(group_list, std::greater(), [](Ref<MenuButton> member) { return member->height; });
  int position = 0;
  for (const Ref<MenuButton> member : group_list) {
    member->index = position++;
    if (member->starting) selection = member->index;
  }
  const Ref<MenuButton> start = GetGroupStart(group);
  start_index = start ? start->index : 0;
}

void MenuButton::OnFrame() {
  UISlot::OnFrame();
  if (!is_leader || !PlayerControls::IsAnyGamePad()) return;
  if (IsVisible()) {
    RunMenu();
  } else {
    // While the menu is hidden the selection goes back to the start, ready for the next opening.
    selection = start_index;
  }
}

void MenuButton::OnDestroyed() {
  UISlot::OnDestroyed();
  button_list.Remove(this);
}

void MenuButton::RunMenu() {
  const int last = static_cast<int>(group_list.size()) - 1;
  for (const Ref<PlayerControls> controls : PlayerControls::GetAll()) {
    // All players move the same selection. It stops at both ends and does not wrap round.
    if (controls->IsMenuPressUp()) selection = std::max(selection - 1, 0);
    if (controls->IsMenuPressDown()) selection = std::min(selection + 1, last);
    if (controls->IsPressMenuAccept()) group_list[selection]->Click();
  }
  for (const Ref<MenuButton> member : group_list) member->SetArrow(member->index == selection);
}

void MenuButton::Click() {
  if (button) button->Click();
}

void MenuButton::SetArrow(bool visible) {
  if (arrow) arrow->SetActive(visible);
}

}  // namespace Thornvale
