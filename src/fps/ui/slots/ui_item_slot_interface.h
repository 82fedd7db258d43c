#pragma once

#include <memory>

#include "fps/ui/slots/ui_slot.h"

namespace engine::ui {
class Image;
class Rect;
class Text;
}  // namespace engine::ui

namespace Brackfell::Items {
class Item;
class ItemSlot;
}  // namespace Brackfell::Items

namespace Brackfell::UserInterface {

class UI_ItemContainerInterface;

/// Mirrors one slot of a container. Inside a hotbar, a press selects it.
class UI_ItemSlotInterface : public UI_Slot {
 public:
  engine::Ref<UI_ItemContainerInterface> Parent;
  engine::Ref<engine::ui::Image> m_Icon;
  engine::Ref<engine::ui::Text> m_Stack;
  engine::Color m_NormalStackColor = engine::kGray;
  engine::Color m_HighlightStackColor = engine::kBlack;

  static void Describe(engine::Type<UI_ItemSlotInterface>& type);

  /// An error if none is linked.
  engine::Ref<Items::ItemSlot> ItemSlot() const;
  bool HasItem() const { return Item() != nullptr; }
  std::shared_ptr<Items::Item> Item() const;

  void LinkToSlot(engine::Ref<Items::ItemSlot> itemSlot);

  /// Stops following the slot's changes.
  void UnlinkFromSlot();
  virtual void DoRefresh();

  /// A loose, lifeless copy that shows `item`, for dragging.
  engine::Ref<engine::ui::Rect> GetItemUI(const Items::Item& item, float alpha);

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  void OnStateChanged(State state);
  void SelectInHotbar();
  void Draw(const Items::Item* item);

  engine::Ref<Items::ItemSlot> m_ItemSlot;
};

}  // namespace Brackfell::UserInterface
