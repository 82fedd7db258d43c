#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instances.h"

namespace Thornvale {

/// Warms the players within its range while it is enabled.
class HeatSource : public engine::Component {
 public:
  float heat = 50;
  float heat_weight = 1;  ///< Against that of the air and of other sources.
  float heat_range = 5;

  static void Describe(engine::Type<HeatSource>& type);

  /// Both include the disabled ones.
  static const std::vector<engine::Ref<HeatSource>>& GetAll() { return heat_list.All(); }
  static engine::Ref<HeatSource> GetNearest(engine::Vec3 pos, float range) { return heat_list.Nearest(pos, range); }

 private:
  void OnCreated() override { heat_list.Add(this); }
  void OnDestroyed() override { heat_list.Remove(this); }

  static inline engine::Instances<HeatSource> heat_list;
};

}  // namespace Thornvale
