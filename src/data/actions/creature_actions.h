#pragma once

// Actions on mounts and pets.

#include "data/actions/s_action.h"

namespace Thornvale {

/// Mounts an animal.
class ActionRide : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// Makes the player the master of a pet that has none.
class ActionPetTame : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// Calls the player's pet to heel.
class ActionPetFollow : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

/// Tells the player's pet to stay.
class ActionPetStay : public SAction {
 public:
  void DoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
  bool CanDoAction(engine::Ref<PlayerCharacter> character, engine::Ref<Selectable> select) override;
};

}  // namespace Thornvale
