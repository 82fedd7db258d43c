#pragma once

#include "engine/render/gl/resource.h"

namespace engine::gl {

/// A seamless pattern for ground, clouds and water: soft patches in red, facets in green, ripples in blue and alpha.
Resource CreateNoiseTexture();

}  // namespace engine::gl
