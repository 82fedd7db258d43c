#pragma once

#include <optional>

#include "engine/input/input_event.h"

union SDL_Event;

namespace engine {

/// What an event of the window system means to `Input`, if anything.
std::optional<InputEvent> TranslateWindowEvent(const SDL_Event& event);

}  // namespace engine
