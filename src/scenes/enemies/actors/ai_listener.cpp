/*
 * Keeps a character in the registry of listeners while it is enabled, and hands each alert it
 * hears to the listeners gathered from its object at creation.
 */
#include "scenes/enemies/actors/ai_listener.h"

#include "engine/prelude.h"

namespace Mirelock {

ENGINE_REGISTER(AIListener);

void AIListener::Describe(engine::Type<AIListener>& type) { type.Field("Hearing", &AIListener::Hearing); }

void AIListener::Hear(const GeneratedAlert& alert) { _listeners.Tell(&IAlertListener::OnAlert, alert); }

void AIListener::OnCreated() { _listeners.Collect(*this); }

void AIListener::OnEnabled() { AIListeners::Register(this); }

void AIListener::OnDisabled() { AIListeners::Unregister(this); }

}  // namespace Mirelock
