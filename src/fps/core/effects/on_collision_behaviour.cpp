/*
 * Turns physics contacts into a sound and an event. `Counts` filters each contact by number,
 * listening flag, time, layer and speed; one that passes is played at a volume that grows with its
 * speed, and then moves the time limit and the counter on. Rejected contacts change neither.
 */
#include "fps/core/effects/on_collision_behaviour.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "fps/core/util/item_selection.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr float kVolumeDivisor = 10;
constexpr float kFaintestVolume = 0.2F;

}  // namespace

ENGINE_REGISTER(OnCollisionBehaviour);

void OnCollisionBehaviour::Describe(Type<OnCollisionBehaviour>& type) {
  type.Field("m_ListenForCollisions", &OnCollisionBehaviour::m_ListenForCollisions);
  type.Field("m_LayerMask", &OnCollisionBehaviour::m_LayerMask);
  type.Field("m_AudioSource", &OnCollisionBehaviour::m_AudioSource);
  type.Field("m_MaxCollisionsAmount", &OnCollisionBehaviour::m_MaxCollisionsAmount);
  type.Field("m_CollisionTimeThreshold", &OnCollisionBehaviour::m_CollisionTimeThreshold);
  type.Field("m_CollisionVelocityThreshold", &OnCollisionBehaviour::m_CollisionVelocityThreshold);
  type.Field("m_OnCollisionEvent", &OnCollisionBehaviour::m_OnCollisionEvent);
  type.Field("m_OnCollisionAudio", &OnCollisionBehaviour::m_OnCollisionAudio);
  type.Method("SetListenForCollisions", &OnCollisionBehaviour::SetListenForCollisions);
}

void OnCollisionBehaviour::TryAutoFillObjectReferences() { m_AudioSource = GetComponent<AudioSource>(); }

void OnCollisionBehaviour::OnCollision(const Contact& contact) {
  if (!Counts(contact)) return;
  // Grows with the square of the speed. With a threshold of 2, a speed of 2 gives 4 / 2 / 10 =
  // 0.2, a speed of 3 gives 0.45, and from about 4.5 on the volume stays at 1.
  const float loudness = LengthSquared(contact.relative_velocity) / m_CollisionVelocityThreshold / kVolumeDivisor;
  const float volume = Clamp(loudness, kFaintestVolume, 1);
  if (m_AudioSource) {
    m_OnCollisionAudio.Play(m_AudioSource, volume);
  } else {
    // The sound player multiplies this volume by its own random one, so what is heard can be
    // fainter than `kFaintestVolume`.
    m_OnCollisionAudio.PlayAtPosition(ItemSelection::Method::RandomExcludeLast, Position(), volume);
  }
  m_OnCollisionEvent.Invoke();
  m_NextTimeStartCollisionEvent = Time::Now() + m_CollisionTimeThreshold;
  ++m_CurrentCollisionsAmount;
}

bool OnCollisionBehaviour::Counts(const Contact& contact) const {
  // The counter is compared before it is raised, so a maximum of 3 lets four collisions through.
  // It is not set back, so after that the object stays silent.
  if (m_MaxCollisionsAmount > 0 && m_CurrentCollisionsAmount > m_MaxCollisionsAmount) return false;
  return m_ListenForCollisions && Time::Now() >= m_NextTimeStartCollisionEvent &&
         m_LayerMask.Contains(contact.other->Owner()->Layer()) &&
         Length(contact.relative_velocity) >= m_CollisionVelocityThreshold;
}

}  // namespace Brackfell
