#pragma once

#include <string>

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "engine/scene/instances.h"

namespace Thornvale {

/// A trigger that takes the player to another scene, and the place where a player from there arrives.
class ExitZone : public engine::Component, public engine::TriggerListener {
 public:
  std::string scene;
  int go_to_index = 0;        ///< The `entry_index` of the zone to arrive at in `scene`.
  int entry_index = 1;        ///< Its own.
  engine::Vec3 entry_offset;  ///< From its position to where an arriving player stands, along the world's axes.

  static void Describe(engine::Type<ExitZone>& type);
  static engine::Ref<ExitZone> GetIndex(int index);

  void EnterZone();

 private:
  void OnCreated() override { exit_list.Add(this); }
  void OnFrame() override;
  void OnDestroyed() override { exit_list.Remove(this); }
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

  float timer = 0;  ///< Seconds since its first frame.

  static inline engine::Instances<ExitZone> exit_list;
};

}  // namespace Thornvale
