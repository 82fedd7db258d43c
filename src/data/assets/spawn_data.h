#pragma once

#include <string>
#include <vector>

#include "data/assets/s_data.h"

namespace engine {
class SceneObject;
}

namespace Thornvale {

/// A kind of object that the game spawns and then keeps in the save.
class SpawnData : public IdData {
 public:
  engine::Ref<engine::SceneObject> prefab;

  static void Describe(engine::Type<SpawnData>& type);

  /// Refills the table from a folder of the resources; "" is their root.
  static void Load(const std::string& folder);
  static engine::Ref<SpawnData> Get(const std::string& id);
  static const std::vector<engine::Ref<SpawnData>>& GetAll() { return spawn_data; }

 private:
  static inline std::vector<engine::Ref<SpawnData>> spawn_data;
};

}  // namespace Thornvale
