#pragma once

#include <string>

#include "engine/content/asset.h"

namespace Thornvale {

class ItemSlot;
class PlayerCharacter;
class Selectable;

/// Something that the player can do with a world object or with the item in a slot, offered in the action menus.
/// Actions are shared assets and keep no state of their own.
class SAction : public engine::Asset {
 public:
  std::string title;  ///< The label of its button.

  static void Describe(engine::Type<SAction>& type);

  /// An action overrides the forms that it has. The others are allowed, and do nothing.
  virtual void DoAction(engine::Ref<PlayerCharacter> /*character*/, engine::Ref<Selectable> /*select*/) {}
  virtual void DoAction(engine::Ref<PlayerCharacter> /*character*/, engine::Ref<ItemSlot> /*slot*/) {}
  virtual bool CanDoAction(engine::Ref<PlayerCharacter> /*character*/, engine::Ref<Selectable> /*select*/) {
    return true;
  }
  virtual bool CanDoAction(engine::Ref<PlayerCharacter> /*character*/, engine::Ref<ItemSlot> /*slot*/) { return true; }

  bool IsAuto() const;
  bool IsMerge() const;
};

}  // namespace Thornvale
