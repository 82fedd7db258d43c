#pragma once

#include "engine/platform/platform.h"

namespace Thornvale {

/// The game's names and version. Saves record the version and compare it as a number.
inline engine::ApplicationIdentity Identity() { return {"org.thornvale.game", "Thornvale", THORNVALE_VERSION}; }

}  // namespace Thornvale
