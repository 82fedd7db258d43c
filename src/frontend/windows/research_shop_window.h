#pragma once

#include "engine/scene/component.h"

/// Research shop window: marks a window that has no goods and no behaviour.
class L_研发商店窗口 : public engine::Component {};
