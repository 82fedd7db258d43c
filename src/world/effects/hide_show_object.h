#pragma once

#include "world/objects/saved_component.h"

namespace Thornvale {

/// An object that event bindings show or hide, and that stays so in the save.
class HideShowObject : public SavedComponent {
 public:
  bool visible_at_start = true;

  static void Describe(engine::Type<HideShowObject>& type);

  void Show();
  void Hide();

 private:
  void OnFirstFrame() override;
};

}  // namespace Thornvale
