#pragma once

#include "world/objects/saved_component.h"

namespace Thornvale {

class IdData;
class SData;

/// Root of the world objects that are made from a data row.
class SObject : public SavedComponent {
 public:
  engine::Ref<IdData> GetData() const { return Row(); }

  /// Makes whatever the row stands for, with its save record. Nothing for a loot row whose roll fails.
  static engine::Ref<engine::SceneObject> Create(engine::Ref<SData> data, engine::Vec3 pos);
  static int CountSceneObjects(engine::Ref<IdData> data);
  static int CountSceneObjects(engine::Ref<IdData> data, engine::Vec3 pos, float range);

 private:
  virtual engine::Ref<IdData> Row() const = 0;
};

}  // namespace Thornvale
