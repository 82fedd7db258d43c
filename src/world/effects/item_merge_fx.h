#pragma once

#include "world/effects/item_hint_fx.h"

namespace Thornvale {

class Selectable;

/// Marks a world object on which the selected item can be used, for players who have no pointer to hover with.
class ItemMergeFX : public ItemHintFX {
 public:
  engine::Ref<Selectable> target;

 private:
  void OnFrame() override;

  /// Fills in the icon and the title, and answers whether there is a merge to show.
  bool ShowMerge();
};

}  // namespace Thornvale
