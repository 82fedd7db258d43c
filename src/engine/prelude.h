#pragma once

// What nearly every source file of a component needs. Headers include only "engine/scene/component.h".

#include <fmt/format.h>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
