#pragma once

#include "survival_ui/kit/ui_slot_panel.h"

namespace Thornvale {

/// A full-screen menu from which the game can be loaded or begun anew.
class RestartMenu : public UISlotPanel {
 public:
  static void Describe(engine::Type<RestartMenu>& type);

  /// Begins a new game if there is no save.
  void OnClickLoad();
  void OnClickNew();
};

}  // namespace Thornvale
