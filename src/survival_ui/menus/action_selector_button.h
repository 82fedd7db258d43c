#pragma once

#include "survival_ui/kit/ui_slot.h"

namespace Thornvale {

class SAction;

/// One entry of an action menu.
class ActionSelectorButton : public UISlot {
 public:
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Image> highlight;  ///< Optional: shows that key navigation points here.

  static void Describe(engine::Type<ActionSelectorButton>& type);

  void SetButton(engine::Ref<SAction> new_action);
  engine::Ref<SAction> GetAction() const { return action; }

 private:
  void OnCreated() override;
  void OnFrame() override;

  engine::Ref<SAction> action;
};

}  // namespace Thornvale
