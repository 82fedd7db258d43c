#pragma once

#include <string>

#include "world/objects/registered.h"

namespace Thornvale {

class SpawnData;

/// A world object that is spawned and then kept in the save, but not crafted: a rock that has come back, say.
class Spawnable : public Registered<Spawnable, SpawnData, SObject> {
 public:
  static void Describe(engine::Type<Spawnable>& type);
  static engine::Instances<Spawnable>& List() { return spawnable_list; }

  /// Faces south, towards the usual camera.
  static engine::Ref<engine::SceneObject> Create(engine::Ref<SpawnData> row, engine::Vec3 pos);
  static engine::Ref<engine::SceneObject> Create(engine::Ref<SpawnData> row, engine::Vec3 pos, engine::Quat rot,
                                                 float scale);
  /// Brings back a saved one. Nothing if the record is missing, is of another scene or names no row.
  static engine::Ref<engine::SceneObject> Spawn(const std::string& uid,
                                                engine::Ref<engine::SceneObject> parent = nullptr);

 private:
  static inline engine::Instances<Spawnable> spawnable_list;
};

}  // namespace Thornvale
