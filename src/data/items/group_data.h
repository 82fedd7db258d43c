#pragma once

#include <string>

#include "engine/content/asset.h"

namespace engine::ui {
class Sprite;
}

namespace Thornvale {

/// A tag that rows and world objects share: a crafting category, a merge target, a recipe filler. Compared by identity.
class GroupData : public engine::Asset {
 public:
  std::string group_id;
  engine::Ref<engine::ui::Sprite> icon;

  static void Describe(engine::Type<GroupData>& type);

  std::string title() const;
};

}  // namespace Thornvale
