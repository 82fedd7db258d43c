#pragma once

#include "data/actions/s_action.h"

namespace Thornvale {

class GroupData;
class ItemData;

/// A merge action: it combines the item that carries it, which is always in `slot`, with another item or with a world
/// object.
class MAction : public SAction {
 public:
  engine::Ref<GroupData> merge_target;  ///< The group that the other must have; empty for any.

  static void Describe(engine::Type<MAction>& type);

  /// Whether the other exists and has the `merge_target`.
  bool Accepts(engine::Ref<ItemData> other) const;
  bool Accepts(engine::Ref<Selectable> other) const;

  using SAction::CanDoAction;
  using SAction::DoAction;

  /// From the item's menu: merges with the nearest world object of the `merge_target`.
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot) override;

  virtual void DoAction(engine::Ref<PlayerCharacter> /*character*/, engine::Ref<ItemSlot> /*slot*/,
                        engine::Ref<ItemSlot> /*slot_other*/) {}
  virtual void DoAction(engine::Ref<PlayerCharacter> /*character*/, engine::Ref<ItemSlot> /*slot*/,
                        engine::Ref<Selectable> /*select*/) {}
  virtual bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                           engine::Ref<ItemSlot> slot_target);
  virtual bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<ItemSlot> slot,
                           engine::Ref<Selectable> select);

 private:
  engine::Ref<Selectable> NearestTarget(const PlayerCharacter& character) const;
};

}  // namespace Thornvale
