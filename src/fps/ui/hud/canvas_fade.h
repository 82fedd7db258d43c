#pragma once

#include "engine/core/object.h"
#include "engine/scene/routine.h"

namespace engine::ui {
class CanvasGroup;
}  // namespace engine::ui

namespace Brackfell::UserInterface {

/// Moves a group's alpha towards `target` by `speed` of the remaining way a second, until it is within a hair of it.
engine::Routine FadeCanvasGroup(engine::Ref<engine::ui::CanvasGroup> group, float target, float speed);

}  // namespace Brackfell::UserInterface
