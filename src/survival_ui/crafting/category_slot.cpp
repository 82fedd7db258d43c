/*
 * Draws a group's icon and title on a slot and sets the highlight from the slot's state each
 * frame.
 */
#include "survival_ui/crafting/category_slot.h"

#include "data/items/group_data.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(CategorySlot);

void CategorySlot::Describe(Type<CategorySlot>& type) {
  type.Base<UISlot>();
  type.Field("group", &CategorySlot::group);
  type.Field("icon", &CategorySlot::icon).Required();
  type.Field("highlight", &CategorySlot::highlight).Required();
  type.Field("title", &CategorySlot::title);
}

void CategorySlot::OnFirstFrame() {
  UISlot::OnFirstFrame();
  // A slot may start without a group. DrawGroup dereferences it, so drawing waits until SetSlot
  // supplies one.
  if (group) DrawGroup();
  highlight->SetEnabled(false);
}

void CategorySlot::OnFrame() {
  UISlot::OnFrame();
  highlight->SetEnabled(selected || key_hover);
}

void CategorySlot::SetSlot(Ref<GroupData> category) {
  group = category;
  DrawGroup();
  Show();
}

void CategorySlot::DrawGroup() {
  icon->sprite = group->icon;
  // A group without an icon switches the image off.
  icon->SetEnabled(static_cast<bool>(group->icon));
  if (title) title->text = group->title();
}

}  // namespace Thornvale
