#pragma once

#include <optional>
#include <vector>

#include "scenes/enemies/mind/ai_base.h"

namespace Mirelock {

enum class ThreatPriority { Closest = 0, LeastHealth = 1 };
ENGINE_ENUM(ThreatPriority, Closest, LeastHealth);

/// Chooses the threat among the actors that are seen or remembered, and tells the brain in every frame.
class AIThreatControl : public AIBase {
 public:
  float MemoryDuration = 3;  ///< Seconds.
  ThreatPriority Priority = ThreatPriority::Closest;
  float HealthDistance = 15;  ///< Only actors this near compete by health.

  static void Describe(engine::Type<AIThreatControl>& type);

 private:
  /// An enemy that is in view, or else where and when it last was.
  struct ActorMemory {
    engine::Ref<Mirelock::Actor> Actor;
    engine::Vec3 Position;
    float Time = 0;
    bool IsVisible = false;
  };

  void OnFrame() override;
  void OnSeeActor(engine::Ref<Actor> actor);
  void OnUnseeActor(engine::Ref<Actor> actor);
  void OnFriendFoundEnemy(engine::Ref<Actor> ally);
  void ToOverrideThreat(engine::Ref<Actor> actor) { _threatOverride = actor; }
  void ToSetThreatReference(engine::Ref<Actor> actor) { _reference = actor; }
  /// The brain's order to drop its threat, as when the player dies: what is known now would only bring it back.
  void ToForget();

  ActorMemory* Find(engine::Ref<Actor> actor);
  void Remember(engine::Ref<Actor> actor, engine::Vec3 position, bool isVisible);
  const ActorMemory* Choose();

  std::vector<ActorMemory> _memory;
  engine::Ref<Actor> _previous;
  float _previousThreatHealth = 0;
  engine::Ref<Actor> _reference;  ///< Distances are measured from this actor while it lives.
  engine::Ref<Actor> _threatOverride;
};

}  // namespace Mirelock
