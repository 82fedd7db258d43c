#pragma once

#include <string>

#include "engine/scene/component.h"
#include "survival_ui/widgets.h"

namespace Thornvale {

class CraftData;
class Selectable;

/// Where a tooltip's words come from: the thing's own data, or what is authored on the target.
enum class TooltipTargetType { Automatic = 0, Custom = 10 };
ENGINE_ENUM(TooltipTargetType, Automatic, Custom);

/// What the two kinds of tooltip target share.
class TooltipSource : public engine::Component {
 public:
  TooltipTargetType type = TooltipTargetType::Automatic;
  std::string title;
  engine::Ref<engine::ui::Sprite> icon;
  int text_size = 22;
  int width = 400;
  int height = 200;

  static void Describe(engine::Type<TooltipSource>& described);

 protected:
  /// There is a tooltip panel, and a mouse rather than fingers.
  static bool AreTooltipsInUse();

  void SetTooltip(engine::Ref<Selectable> target, engine::Ref<CraftData> data) const;
  void SetTooltip(engine::Ref<Selectable> target, const std::string& heading, const std::string& words,
                  engine::Ref<engine::ui::Sprite> picture) const;
};

}  // namespace Thornvale
