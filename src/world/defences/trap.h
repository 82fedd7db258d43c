#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace Thornvale {

class Buildable;
class Character;
class Construction;
class GroupData;

/// Snaps shut on the first creature that walks into its trigger, and stays shut until it is set again.
class Trap : public engine::Component, public engine::TriggerListener {
 public:
  int damage = 50;
  engine::Ref<GroupData> target_group;  ///< Without one it catches any creature.
  engine::Ref<engine::SceneObject> active_model;
  engine::Ref<engine::SceneObject> triggered_model;

  static void Describe(engine::Type<Trap>& type);

  /// Springs it, unless it is shut, still being placed or only just set.
  void Trigger(engine::Ref<Character> triggerer);
  /// Sets a sprung trap.
  void Activate();
  bool IsActive() const { return !triggered; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

  void SetTriggered(bool shut);
  void Wear() const;

  engine::Ref<Construction> construct;
  engine::Ref<Buildable> buildable;
  bool triggered = false;
  float trigger_timer = 0;  ///< Seconds since it was set.
};

}  // namespace Thornvale
