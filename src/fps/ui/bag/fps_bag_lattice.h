#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Brackfell::Items {
class Item;
}

/// One slot in the bag window, drawn as the survival item that it stands for.
class FPS_BagLattice : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> BG;
  engine::Ref<engine::ui::Image> Icon;
  engine::Ref<engine::ui::Text> Number;
  engine::Ref<engine::ui::Text> NameText;
  std::shared_ptr<Brackfell::Items::Item> itemHq;

  static void Describe(engine::Type<FPS_BagLattice>& type);

  /// Refresh: shows the item, or an empty slot.
  void f_刷新(std::shared_ptr<Brackfell::Items::Item> item);
};
