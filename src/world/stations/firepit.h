#pragma once

#include <string>
#include <vector>

#include "engine/scene/instances.h"
#include "world/objects/saved_component.h"

namespace Thornvale {

class GroupData;
class HeatSource;
class Selectable;

/// Burns fuel over game hours. While it burns it warms, and counts as a fire for cooking and crafting.
class Firepit : public SavedComponent {
 public:
  engine::Ref<GroupData> fire_group;
  engine::Ref<engine::SceneObject> fire_fx;
  engine::Ref<engine::SceneObject> fuel_model;
  float start_fuel = 10;
  float max_fuel = 50;  ///< Shown to the player, but not enforced.
  float fuel_per_hour = 1;
  float wood_add_fuel = 2;  ///< What one fuel item adds.

  float fuel = 0;  ///< For others to read; see `AddFuel`.

  static void Describe(engine::Type<Firepit>& type);

  void AddFuel(float value);
  bool IsOn() const { return is_on; }
  std::string GetFireUID() const { return GetSubUID("fire"); }

  static const std::vector<engine::Ref<Firepit>>& GetAll() { return firepit_list.All(); }
  static engine::Ref<Firepit> GetNearest(engine::Vec3 pos, float range) { return firepit_list.Nearest(pos, range); }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void OnBuild();
  void ShowFire();

  engine::Ref<Selectable> select;
  engine::Ref<HeatSource> heat_source;
  bool is_on = false;

  static inline engine::Instances<Firepit> firepit_list;
};

}  // namespace Thornvale
