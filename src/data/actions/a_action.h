#pragma once

#include "data/actions/s_action.h"

namespace Thornvale {

/// An automatic action: it runs, with no menu, when the player uses the object or the item.
class AAction : public SAction {
 public:
  /// Runs when the item's slot becomes selected.
  virtual void DoSelectAction(engine::Ref<PlayerCharacter> /*character*/, engine::Ref<ItemSlot> /*slot*/) {}
};

}  // namespace Thornvale
