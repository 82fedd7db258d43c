#pragma once

#include "engine/reflect/enum_info.h"

namespace Brackfell {

/// The ways in which a surface can be touched. `Hit` shows nothing.
enum class SurfaceEffects { SoftFootstep, HardFootstep, FallImpact, BulletHit, Slash, Stab, Hit };
ENGINE_ENUM(SurfaceEffects, SoftFootstep, HardFootstep, FallImpact, BulletHit, Slash, Stab, Hit);

}  // namespace Brackfell
