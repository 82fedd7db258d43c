#pragma once

#include <memory>
#include <string>

#include "world/objects/craftable.h"

namespace Thornvale {

class ConstructionData;
struct BuiltConstructionData;

/// A structure: a wall, a bed, a chest, a station. One that the player built has a record in the save.
class Construction : public Registered<Construction, ConstructionData, Craftable> {
 public:
  std::string m_说明;               ///< Description.
  engine::Vec3 m_设施操作图标偏移;  ///< Where its facility buttons float, from its position.

  static void Describe(engine::Type<Construction>& type);
  static engine::Instances<Construction>& List() { return construct_list; }

  /// An object to be placed. It has no record until its build is finished.
  static engine::Ref<Construction> CreateBuildMode(engine::Ref<ConstructionData> row, engine::Vec3 pos);
  static engine::Ref<Construction> Create(engine::Ref<ConstructionData> row, engine::Vec3 pos);
  static engine::Ref<Construction> Create(engine::Ref<ConstructionData> row, engine::Vec3 pos, engine::Quat rot);
  /// Brings back a saved one. Nothing if the record is missing, is of another scene or names no row.
  static engine::Ref<Construction> Spawn(const std::string& uid, engine::Ref<engine::SceneObject> parent = nullptr);

  void Kill();
  /// Turn by ninety degrees.
  void f_旋转九十度();
  /// Description: for a button that has nothing more to show than `m_说明`.
  void f_说明() {}

  std::shared_ptr<BuiltConstructionData> SaveData() const;
  bool IsFindable() const override { return IsBuilt(); }
  bool IsCounted() const override { return IsBuilt(); }

 private:
  void OnCreated() override;
  void OnBuild();
  void OnDeath();

  static inline engine::Instances<Construction> construct_list;
};

}  // namespace Thornvale
