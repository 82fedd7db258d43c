#pragma once

#include "engine/scene/component.h"

namespace Thornvale {
class PlayerCharacterAttribute;
}

/// Does for a combat scene that is the game's first scene what the menu and the shelter would have done: it picks the
/// control scheme, loads the data tables, and gives a save without a survivor a new one.
class DirectStart : public engine::Component {
 public:
  engine::Ref<Thornvale::PlayerCharacterAttribute> survivor;  ///< The shelter's player template.

  static void Describe(engine::Type<DirectStart>& type);

 private:
  void OnCreated() override;
  void CreateSurvivor() const;
};
