#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/instances.h"
#include "world/objects/saved_component.h"

namespace Thornvale {

class PlayerCharacter;

/// A fixed box in the world that reports who enters and leaves it.
class Zone : public SavedComponent, public engine::TriggerListener {
 public:
  /// The player is empty when it was something else that crossed.
  engine::Event<engine::Ref<PlayerCharacter>> onEnter;
  engine::Event<engine::Ref<PlayerCharacter>> onExit;

  static void Describe(engine::Type<Zone>& type);
  static engine::Ref<Zone> Get(const std::string& uid);
  static engine::Ref<Zone> GetNearest(engine::Vec3 pos, float range) { return zone_list.Nearest(pos, range); }
  static const std::vector<engine::Ref<Zone>>& GetAll() { return zone_list.All(); }

  void OnEnter(engine::Ref<PlayerCharacter> player) { onEnter.Invoke(player); }
  void OnExit(engine::Ref<PlayerCharacter> player) { onExit.Invoke(player); }

  engine::Vec3 PickRandomPosition() const;
  /// The faces of the box are outside.
  bool IsInside(engine::Vec3 pos) const;
  bool IsInsideXZ(engine::Vec3 pos) const;

 private:
  void OnCreated() override;
  void OnDestroyed() override { zone_list.Remove(this); }
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
  void OnTriggerExit(engine::Ref<engine::Collider> other) override;

  engine::Bounds bounds;

  static inline engine::Instances<Zone> zone_list;
};

}  // namespace Thornvale
