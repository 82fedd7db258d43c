/*
 * Declares a slot that draws one group, either preset in its fields or given later.
 */
#pragma once

#include "survival_ui/kit/ui_slot.h"

namespace Thornvale {

class GroupData;

/// The tab of one crafting category.
class CategorySlot : public UISlot {
 public:
  engine::Ref<GroupData> group;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Image> highlight;
  engine::Ref<engine::ui::Text> title;  ///< Optional.

  static void Describe(engine::Type<CategorySlot>& type);

  // Replaces the group, redraws and shows the slot; `category` must not be null.
  void SetSlot(engine::Ref<GroupData> category);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void DrawGroup();
};

}  // namespace Thornvale
