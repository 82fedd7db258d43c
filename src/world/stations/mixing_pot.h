#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Thornvale {

class ItemData;
class PlayerCharacter;
class Selectable;

/// Opens the mixing panel on its own inventory.
class MixingPot : public engine::Component {
 public:
  std::vector<engine::Ref<ItemData>> recipes;  ///< The first that the contents can pay for is made.
  int max_items = 6;
  bool clear_on_mix = false;  ///< What a mix leaves over is lost.

  static void Describe(engine::Type<MixingPot>& type);

  void OnUse(engine::Ref<PlayerCharacter> player);
  engine::Ref<Selectable> GetSelectable() const { return select; }

 private:
  void OnFirstFrame() override;

  engine::Ref<Selectable> select;
};

}  // namespace Thornvale
