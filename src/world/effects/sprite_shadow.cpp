/*
 * Switches on shadow receiving once, on the first frame; an object without a mesh renderer is left
 * alone.
 */
#include "world/effects/sprite_shadow.h"

#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

namespace Thornvale {

ENGINE_REGISTER(SpriteShadow);

void SpriteShadow::OnFirstFrame() {
  if (const auto renderer = GetComponent<MeshRenderer>()) renderer->receive_shadows = true;
}

}  // namespace Thornvale
