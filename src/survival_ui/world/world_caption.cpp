/*
 * Turns the object to the screen in the late frame through FaceScreen.
 */
#include "survival_ui/world/world_caption.h"

#include "engine/prelude.h"
#include "survival_ui/world/face_camera.h"

namespace Thornvale {

ENGINE_REGISTER(WorldCaption);

void WorldCaption::OnLateFrame() { FaceScreen(*Owner()); }

}  // namespace Thornvale
