/*
 * Schedules the destruction once, on the first frame, so changing the delay afterwards has no
 * effect.
 */
#include "data/components/destroy_with_delay.h"

#include "engine/prelude.h"

using namespace engine;

ENGINE_REGISTER(DestroyWithDelay);

void DestroyWithDelay::Describe(Type<DestroyWithDelay>& type) { type.Field("m_Delay", &DestroyWithDelay::m_Delay); }

void DestroyWithDelay::OnFirstFrame() { Destroy(Owner(), m_Delay); }
