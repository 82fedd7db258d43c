#pragma once

#include <vector>

#include "world/objects/registered.h"

namespace Thornvale {

class Buildable;
class CraftData;
class Destructible;
class GroupData;
class Selectable;

/// Base of what can be crafted or built: dropped items, plants, constructions and creatures.
class Craftable : public SObject {
 public:
  /// Made at run time, and so has a save record. False for an object that came with its scene.
  bool was_spawned = false;

  engine::Ref<CraftData> GetData() const;
  /// Whether its row or its `Selectable` has the group.
  bool HasGroup(engine::Ref<GroupData> group) const;
  /// Takes it out of the world in the way of its kind, loot and all.
  void Destroy();

  bool IsDead() const;
  /// Neither dead nor still being placed.
  bool IsBuilt() const;

  /// The siblings; each may be missing.
  engine::Ref<Selectable> GetSelectable() const { return cselect; }
  engine::Ref<Destructible> GetDestructible() const { return cdestruct; }
  engine::Ref<Buildable> GetBuildable() const { return cbuildable; }

  /// A finished object of the row, with its save record.
  static engine::Ref<engine::SceneObject> Create(engine::Ref<CraftData> data, engine::Vec3 pos);

  static const std::vector<engine::Ref<Craftable>>& GetAll() { return craftable_list.All(); }
  static engine::Ref<Craftable> GetNearest(engine::Vec3 pos, float range) { return craftable_list.Nearest(pos, range); }
  static std::vector<engine::Ref<engine::SceneObject>> GetAllObjectsOf(engine::Ref<CraftData> data);
  static int CountSceneObjects(engine::Ref<CraftData> data);
  static int CountSceneObjects(engine::Ref<CraftData> data, engine::Vec3 pos, float range);
  static int CountObjectInRadius(engine::Ref<CraftData> data, engine::Vec3 pos, float radius);

 protected:
  void OnCreated() override;
  /// An object that came with its scene goes again if the save marks it as gone.
  void OnFirstFrame() override;
  void OnDestroyed() override;

  /// Ties an object that was made at run time to its save record.
  void BindToRecord(const std::string& uid);
  /// Adds one to every player's kill count for its row.
  void CountKill() const;
  /// Keeps an object that came with its scene from coming back at the next load.
  void MarkRemovedIfPlaced() const;

 private:
  engine::Ref<Selectable> cselect;
  engine::Ref<Destructible> cdestruct;
  engine::Ref<Buildable> cbuildable;

  static inline engine::Instances<Craftable> craftable_list;
};

}  // namespace Thornvale
