#pragma once

#include "engine/render/camera.h"

namespace support {

/// Builds a camp by a pond in a wood of some thousand plants, with everything that the renderer can draw, and answers
/// its camera, which stands at eye height.
engine::Ref<engine::Camera> BuildGlade();

}  // namespace support
