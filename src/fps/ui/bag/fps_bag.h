#pragma once

#include "data/tools/component_single_get.h"

class FPS_BagLattice;

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace Brackfell {
class Inventory;
}

namespace Brackfell::Items {
class ItemContainer;
}

/// The window that lists the bag pouch during a fight. It is opened by activating its object.
class FPS_Bag : public ComponentSingleGet<FPS_Bag> {
 public:
  engine::Ref<FPS_BagLattice> m_格子预制件;  ///< Cell template; it lies inside the list.
  engine::Ref<engine::ui::Text> m_背包空间;  ///< Bag space: the line that counts the used slots.

  static void Describe(engine::Type<FPS_Bag>& type);

  /// Static refresh: of the scene's window, open or not, if there is one.
  static void f_静态刷新();

  /// Refresh: builds all cells anew.
  void f_刷新();

 private:
  void OnEnabled() override;
  void OnDisabled() override { PlaySound(); }

  void FindContainers();
  void PlaySound() const;

  engine::Ref<Brackfell::Items::ItemContainer> m_HealContainer;
  engine::Ref<Brackfell::Items::ItemContainer> m_BagContainer;
  engine::Ref<Brackfell::Inventory> inventory;
  bool m_初始化 = false;  ///< Initialised.
};
