#pragma once

#include <functional>
#include <vector>

#include "survival_ui/kit/ui_slot_panel.h"

namespace Thornvale {

class SAction;

/// What the two action menus share. Their slots are `ActionSelectorButton`s, and limit how many actions they list.
class ActionMenu : public UISlotPanel {
 public:
  void Hide(bool instant = false) override;
  virtual void OnClickAction(engine::Ref<SAction> action) = 0;

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;

  /// Opens at `position` with those of the actions that are not automatic and are `allowed`.
  void Open(engine::Vec3 position, const std::vector<engine::Ref<SAction>>& actions,
            const std::function<bool(SAction&)>& allowed);
  virtual void OnAccept(engine::Ref<UISlot> button);
  virtual void OnCancel(engine::Ref<UISlot> button);

  engine::Ref<engine::Animator> animator;

 private:
  void OnClick(engine::Ref<UISlot> button);
};

}  // namespace Thornvale
