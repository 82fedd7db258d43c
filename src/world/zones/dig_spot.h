#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instances.h"

namespace Thornvale {

/// A buried cache. What it holds is the loot of the `Destructible` beside it.
class DigSpot : public engine::Component {
 public:
  static engine::Ref<DigSpot> GetNearest(engine::Vec3 pos, float range) { return dig_list.Nearest(pos, range); }
  static const std::vector<engine::Ref<DigSpot>>& GetAll() { return dig_list.All(); }

  void Dig();

 private:
  void OnCreated() override { dig_list.Add(this); }
  void OnDestroyed() override { dig_list.Remove(this); }

  static inline engine::Instances<DigSpot> dig_list;
};

}  // namespace Thornvale
