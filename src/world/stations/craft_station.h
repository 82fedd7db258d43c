#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instances.h"

namespace Thornvale {

class Buildable;
class GroupData;
class PlayerCharacter;

/// Offers crafting categories of its own to a player who stands near.
class CraftStation : public engine::Component {
 public:
  std::vector<engine::Ref<GroupData>> craft_groups;
  float range = 3;

  static void Describe(engine::Type<CraftStation>& type);

  void OnUse(engine::Ref<PlayerCharacter> character);
  bool HasCrafting() const { return !craft_groups.empty(); }

  static const std::vector<engine::Ref<CraftStation>>& GetAll() { return station_list.All(); }
  /// The nearest finished station whose own range covers the position.
  static engine::Ref<CraftStation> GetNearestInRange(engine::Vec3 pos);

 private:
  void OnCreated() override;
  void OnDestroyed() override;

  engine::Ref<Buildable> buildable;

  static inline engine::Instances<CraftStation> station_list;
};

}  // namespace Thornvale
