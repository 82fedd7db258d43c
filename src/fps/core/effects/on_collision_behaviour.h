#pragma once

#include "engine/core/layers.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "fps/core/effects/sound_player.h"

namespace engine {
class AudioSource;
}

namespace Brackfell {

/// Makes a loose object sound when it hits something.
class OnCollisionBehaviour : public engine::Component, public engine::CollisionListener {
 public:
  bool m_ListenForCollisions = true;
  engine::LayerMask m_LayerMask;
  engine::Ref<engine::AudioSource> m_AudioSource;  ///< Without one, the sound plays at the object's position.
  int m_MaxCollisionsAmount = 0;                   ///< Collisions after the first that still count; 0 is all.
  float m_CollisionTimeThreshold = 0.5F;           ///< Seconds.
  float m_CollisionVelocityThreshold = 2;          ///< Metres a second.
  engine::Event<> m_OnCollisionEvent;
  SoundPlayer m_OnCollisionAudio;

  static void Describe(engine::Type<OnCollisionBehaviour>& type);

  bool ListenForCollisions() const { return m_ListenForCollisions; }
  void SetListenForCollisions(bool listen) { m_ListenForCollisions = listen; }
  /// Takes the audio source from its own object.
  void TryAutoFillObjectReferences();

 private:
  void OnCollision(const engine::Contact& contact) override;
  bool Counts(const engine::Contact& contact) const;

  int m_CurrentCollisionsAmount = 0;
  float m_NextTimeStartCollisionEvent = 0;
};

}  // namespace Brackfell
