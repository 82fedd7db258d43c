/*
 * Prepares one effect object for reuse and replays it on demand. Init runs once: it stores the
 * sound, adds an audio source, creates the visual below the object and collects the particle
 * systems found there. Play then only restarts what Init gathered, and logs an error if it comes
 * first.
 */
#include "fps/core/surfaces/surface_effect.h"

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "engine/render/effects/particle_system.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(SurfaceEffect);

void SurfaceEffect::Describe(Type<SurfaceEffect>& type) {
  type.Field("m_Audio", &SurfaceEffect::m_Audio);
  type.Field("m_Particles", &SurfaceEffect::m_Particles);
  type.Field("m_AudioSource", &SurfaceEffect::m_AudioSource);
  type.Field("m_Initialized", &SurfaceEffect::m_Initialized);
}

void SurfaceEffect::Init(const SoundPlayer& audioEffect, Ref<SceneObject> visualEffect) {
  if (m_Initialized) return;
  m_Audio = audioEffect;
  m_AudioSource = Owner()->AddComponent<AudioSource>();
  m_AudioSource->spatial_blend = 1;
  if (visualEffect) Instantiate(visualEffect, Position(), Rotation(), Owner());
  for (const auto system : GetComponentsInChildren<ParticleSystem>()) {
    system->play_on_enable = false;
    // The search starts at the parent, because one from the system's own object would find that
    // system itself and leave the list empty.
    if (!system->Owner()->Parent()->GetComponentInParent<ParticleSystem>()) m_Particles.push_back(system);
  }
  m_Initialized = true;
}

void SurfaceEffect::Play(float audioVolume) {
  if (!m_Initialized) {
    Log::Error("Trying to play a surface effect, but it's not initialized!");
    return;
  }
  m_Audio.Play(m_AudioSource, audioVolume);
  for (const auto system : m_Particles) system->Play();
}

}  // namespace Brackfell
