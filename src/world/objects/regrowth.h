#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/layers.h"
#include "world/objects/saved_component.h"

namespace Thornvale {

class IdData;
struct RegrowthData;

/// When an object's successor is planned.
enum class RegrowthType {
  OnDeath = 0,  ///< When it dies or is taken.
  OnCreate = 10,
};
ENGINE_ENUM(RegrowthType, OnDeath, OnCreate);

/// Leaves a record from which the game clock later grows a new object nearby.
class Regrowth : public SavedComponent {
 public:
  RegrowthType type = RegrowthType::OnDeath;
  engine::Ref<IdData> spawn_data;  ///< What grows; the object's own row if empty.
  float range = 10;
  int max = 5;  ///< Nothing grows while this many are within `range`.
  float probability = 0.5f;
  float duration = 48;  ///< Game hours.
  engine::LayerMask valid_floor = engine::LayerMask::Of(9);
  bool random_rotation = false;
  bool random_scale = false;

  static void Describe(engine::Type<Regrowth>& type);

  void CreateRegrowth();
  /// A random spot within `range` on valid ground with nothing over it; if ten tries find none, the object's own place
  /// when that is clear, else nothing.
  std::optional<engine::Vec3> FindPosition() const;
  float FindYPosition(engine::Vec3 pos) const;
  bool IsPositionValid(engine::Vec3 pos) const;

  /// Stores the record in the save.
  static std::shared_ptr<RegrowthData> CreateRegrowthData(const std::string& uid, const std::string& id,
                                                          const std::string& scene, engine::Vec3 pos, engine::Quat rot,
                                                          engine::LayerMask layer, float scale, float duration,
                                                          float probability);
  /// Grows the object of a record that is due, if the ground and chance allow. The caller removes the record. Whoever
  /// passes over the spot just then, a creature, the player or a dropped item, does not stop it.
  static engine::Ref<engine::SceneObject> SpawnRegrowth(const RegrowthData& data);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;

  engine::Ref<IdData> RowToGrow() const;
};

}  // namespace Thornvale
