#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instances.h"

namespace Thornvale {

class BonusEffectData;

/// Gives a bonus to players who are strictly closer than its range.
class BonusAura : public engine::Component {
 public:
  engine::Ref<BonusEffectData> effect;
  float range = 5;

  static void Describe(engine::Type<BonusAura>& type);

  static const std::vector<engine::Ref<BonusAura>>& GetAll() { return aura_list.All(); }

 private:
  void OnCreated() override { aura_list.Add(this); }
  void OnDestroyed() override { aura_list.Remove(this); }

  static inline engine::Instances<BonusAura> aura_list;
};

}  // namespace Thornvale
