/*
 * Finds the interactive object the player is looking at and tells it when the gaze and the
 * interact input start and end. A search runs per frame, per physics step or on a timer, and may
 * end in Select or Deselect, which keep the result in the player's RaycastInfo. Pressing interact
 * latches the object found there in m_InteractedObject; from then on it gets an update after each
 * search until release or disabling, even if the gaze has moved on.
 */
#include "fps/core/interaction/player_interaction.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/math/geometry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/entity/player.h"
#include "fps/core/interaction/interactive_object.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kShortestPeriod = 0.01F;  ///< Seconds.
constexpr float kSightOvershoot = 0.05F;  ///< Metres past an object's pivot.

}  // namespace

ENGINE_REGISTER(PlayerInteraction);

void PlayerInteraction::Describe(Type<PlayerInteraction>& type) {
  type.Field("m_LayerMask", &PlayerInteraction::m_LayerMask);
  type.Field("m_LoopingMethod", &PlayerInteraction::m_LoopingMethod);
  type.Field("m_UpdateTime", &PlayerInteraction::m_UpdateTime);
  type.Field("m_InteractionDistance", &PlayerInteraction::m_InteractionDistance);
  type.Field("m_MaxInteractionAngle", &PlayerInteraction::m_MaxInteractionAngle);
}

void PlayerInteraction::OnEnabled() {
  Player()->Interact.AddChangeListener(this, &PlayerInteraction::OnChanged_WantsToInteract);
  // The timer routine is started here and nowhere else, so switching to `Periodically` later has
  // no effect until the component is enabled again.
  if (m_LoopingMethod == LoopingMethod::Periodically) StartRoutine(SearchPeriodically());
}

void PlayerInteraction::OnDisabled() {
  StopAllRoutines();
  m_InteractedObject = nullptr;
  if (Player()) Player()->Interact.RemoveChangeListener(this);
}

void PlayerInteraction::OnFirstFrame() { Player()->Death.AddListener(this, &PlayerInteraction::OnDeath); }

// The dead see nothing: an object chosen just before would otherwise keep its outline through the respawn, which
// empties the selection without telling it.
void PlayerInteraction::OnDeath() {
  StopAllRoutines();
  Deselect();
}

void PlayerInteraction::OnFrame() {
  if (m_LoopingMethod == LoopingMethod::EveryFrame) UpdateInteraction();
}

void PlayerInteraction::OnPhysicsStep() {
  if (m_LoopingMethod == LoopingMethod::EveryFrameFixed) UpdateInteraction();
}

Routine PlayerInteraction::SearchPeriodically() {
  while (true) {
    UpdateInteraction();
    // The lower bound keeps an m_UpdateTime of 0 from searching without a pause: 0 waits 0.01 s,
    // while the default 0.03 stays as it is.
    co_await Seconds(std::max(m_UpdateTime, kShortestPeriod));
  }
}

void PlayerInteraction::UpdateInteraction() {
  const Candidate best = FindBestCandidate();
  // With no candidate the angle is infinity, which deselects. An angle equal to the limit leaves
  // the selection unchanged.
  if (best.angle < m_MaxInteractionAngle) {
    Select(best);
  } else if (best.angle > m_MaxInteractionAngle) {
    Deselect();
  }
  if (m_InteractedObject) m_InteractedObject->OnInteractionUpdate(Player());
}

PlayerInteraction::Candidate PlayerInteraction::FindBestCandidate() const {
  const Ref<Camera> camera = Player()->Camera()->WorldCamera();
  const Ray view(camera->Position(), camera->Forward());
  // An interactive object hit straight ahead wins at once with angle 0. A hit without one, such as
  // a wall, falls through to the wider search.
  if (const auto hit = Physics::Raycast(view, m_InteractionDistance, m_LayerMask)) {
    if (const auto object = hit->object->GetComponent<InteractiveObject>()) return {hit->collider, object, 0};
  }

  Candidate best;
  for (const auto collider : Physics::OverlapSphere(view.origin, m_InteractionDistance, m_LayerMask)) {
    const auto object = collider->GetComponent<InteractiveObject>();
    if (!object) continue;
    const Vec3 offset = object->Position() - view.origin;
    // The line runs slightly past the pivot so that it can still meet a collider whose surface
    // lies there. Its first hit must be this very collider; otherwise something stands in between.
    const auto seen =
        Physics::Linecast(view.origin, object->Position() + Normalized(offset) * kSightOvershoot, m_LayerMask);
    const float angle = Angle(view.direction, offset);
    // Of two visible objects at 20 and 12 degrees the one at 12 wins; on a tie the first one found
    // stays.
    if (seen && seen->collider == collider && angle < best.angle) best = {collider, object, angle};
  }
  return best;
}

void PlayerInteraction::Select(const Candidate& candidate) {
  const auto previous = Player()->RaycastInfo.Get();
  // Targets are compared by collider, so looking on at the same one does not repeat
  // OnRaycastStart.
  if (previous && previous->Collider == candidate.collider) return;
  const auto selection = std::make_shared<RaycastInfo>(candidate.collider, candidate.object);
  // RaycastInfo is replaced before either object is told, so both callbacks already see the new
  // selection.
  Player()->RaycastInfo.Set(selection);
  if (selection->IsInteractive) candidate.object->OnRaycastStart(Player());
  if (previous && previous->InteractiveObject) previous->InteractiveObject->OnRaycastEnd(Player());
}

void PlayerInteraction::Deselect() {
  const auto previous = Player()->RaycastInfo.Get();
  Player()->RaycastInfo.Set(nullptr);
  if (previous && previous->IsInteractive && previous->InteractiveObject)
    previous->InteractiveObject->OnRaycastEnd(Player());
}

void PlayerInteraction::OnChanged_WantsToInteract(bool wantsToInteract) {
  if (!wantsToInteract) {
    // The field is emptied before the call, so the object no longer counts as held while
    // OnInteractionEnd runs.
    if (const auto object = std::exchange(m_InteractedObject, nullptr)) object->OnInteractionEnd(Player());
    return;
  }
  const auto selection = Player()->RaycastInfo.Get();
  if (!selection || !selection->IsInteractive || !selection->InteractiveObject) return;
  m_InteractedObject = selection->InteractiveObject;
  m_InteractedObject->OnInteractionStart(Player());
}

}  // namespace Brackfell
