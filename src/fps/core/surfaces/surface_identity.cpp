/*
 * Registers the component that names an object's surface, and exposes its single surface reference
 * to the engine's reflection.
 */
#include "fps/core/surfaces/surface_identity.h"

#include "engine/prelude.h"
#include "fps/core/surfaces/surface_info.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(SurfaceIdentity);

void SurfaceIdentity::Describe(Type<SurfaceIdentity>& type) { type.Field("m_Surface", &SurfaceIdentity::m_Surface); }

}  // namespace Brackfell
