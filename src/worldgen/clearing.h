#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instances.h"

namespace Thornvale::WorldGen {

/// A circle in which a generated world has dry ground and scatters nothing, for what the scene itself places there.
class Clearing : public engine::Component {
 public:
  float radius = 5;  ///< Metres.

  static void Describe(engine::Type<Clearing>& type);
  static const std::vector<engine::Ref<Clearing>>& GetAll() { return clearings.All(); }
  static bool AnyCovers(engine::Vec3 pos);

 private:
  void OnCreated() override { clearings.Add(this); }
  void OnDestroyed() override { clearings.Remove(this); }

  static inline engine::Instances<Clearing> clearings;
};

}  // namespace Thornvale::WorldGen
