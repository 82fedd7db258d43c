#pragma once

#include "engine/scene/component.h"

/// Marks its object's collider as an area in which enemies appear, at the height of the object itself.
class SpawnBound : public engine::Component {};
