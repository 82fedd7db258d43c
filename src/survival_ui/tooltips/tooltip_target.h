#pragma once

#include <string>

#include "survival_ui/tooltips/tooltip_source.h"

namespace Thornvale {

/// Describes a world object once the pointer has come to rest on it.
class TooltipTarget : public TooltipSource {
 public:
  std::string text;

  static void Describe(engine::Type<TooltipTarget>& described);

 private:
  void OnCreated() override;
  void OnFrame() override;

  engine::Ref<Selectable> select;
};

}  // namespace Thornvale
