#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instances.h"

namespace Thornvale {

/// Draws the wild animals that wander within its range.
class Lure : public engine::Component {
 public:
  float range = 10;  ///< Metres.

  static void Describe(engine::Type<Lure>& type);
  /// The nearest of those whose own range covers `pos`.
  static engine::Ref<Lure> GetNearestInRange(engine::Vec3 pos);
  static engine::Ref<Lure> GetNearest(engine::Vec3 pos, float within) { return lure_list.Nearest(pos, within); }
  static const std::vector<engine::Ref<Lure>>& GetAll() { return lure_list.All(); }

  void Kill();

 private:
  void OnCreated() override { lure_list.Add(this); }
  void OnDestroyed() override { lure_list.Remove(this); }

  static inline engine::Instances<Lure> lure_list;
};

}  // namespace Thornvale
