#pragma once

#include "engine/core/layers.h"
#include "fps/core/entity/player_component.h"

namespace engine {
class Collider;
}

namespace Brackfell {

class InteractiveObject;

enum class LoopingMethod { EveryFrame, EveryFrameFixed, Periodically };
ENGINE_ENUM(LoopingMethod, EveryFrame, EveryFrameFixed, Periodically);

/// Selects the interactive object that the player looks at, and passes the interact input on to it.
class PlayerInteraction : public PlayerComponent {
 public:
  engine::LayerMask m_LayerMask;
  LoopingMethod m_LoopingMethod = LoopingMethod::EveryFrame;
  float m_UpdateTime = 0.03F;  ///< Seconds, for `Periodically`.
  float m_InteractionDistance = 2;
  float m_MaxInteractionAngle = 30;  ///< Degrees off the view direction.

  static void Describe(engine::Type<PlayerInteraction>& type);

 private:
  /// An object in reach and in sight, or none.
  struct Candidate {
    engine::Ref<engine::Collider> collider;
    engine::Ref<InteractiveObject> object;
    float angle = engine::kInfinity;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  engine::Routine SearchPeriodically();
  void UpdateInteraction();
  Candidate FindBestCandidate() const;
  void Select(const Candidate& candidate);
  void Deselect();
  void OnDeath();
  void OnChanged_WantsToInteract(bool wantsToInteract);

  engine::Ref<InteractiveObject> m_InteractedObject;
};

}  // namespace Brackfell
