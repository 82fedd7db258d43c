#pragma once

#include <memory>

#include "engine/core/object.h"
#include "fps/core/events/message.h"
#include "fps/core/items/item.h"

namespace Brackfell::Items {

enum class SlotChangeType { ItemChanged, StackChanged, PropertyChanged };

/// Holds one item or none, and passes its changes on.
class ItemSlot : public engine::Object {
 public:
  Message<engine::Ref<ItemSlot>, SlotChangeType> Changed;

  bool HasItem() const { return m_Item != nullptr; }
  std::shared_ptr<Items::Item> Item() const { return m_Item; }
  void SetItem(std::shared_ptr<Items::Item> item);

  /// Both answer by how much the stack has changed. Removing the last one empties the slot.
  int AddToStack(int amount);
  int RemoveFromStack(int amount);

 private:
  void Report(SlotChangeType change) { Changed.Send(this, change); }

  std::shared_ptr<Items::Item> m_Item;
};

}  // namespace Brackfell::Items
