/*
 * Keeps enabled listeners in the order they were enabled, so that disabling the current one hands
 * over to the one enabled before it.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/immortal.h"
#include "engine/reflect/type.h"

namespace engine {
namespace {

Immortal<std::vector<Ref<AudioListener>>> listeners;

}  // namespace

ENGINE_REGISTER(AudioListener);

Ref<AudioListener> AudioListener::Current() { return listeners->empty() ? nullptr : listeners->back(); }

void AudioListener::OnEnabled() { listeners->push_back(this); }

void AudioListener::OnDisabled() { std::erase(*listeners, this); }

}  // namespace engine
