#pragma once

#include <string>

#include "engine/ui/rect.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Brackfell::UserInterface::GUIUtils {

/// A new text as large as its parent.
engine::Ref<engine::ui::Text> CreateTextUnder(std::string name, engine::Ref<engine::ui::Rect> parent,
                                              engine::ui::Anchor anchor, engine::Vec2 offset);

engine::Ref<engine::ui::Image> CreateImageUnder(std::string name, engine::Ref<engine::ui::Rect> parent,
                                                engine::Vec2 offset, engine::Vec2 size);

/// Frees the cursor for a menu, or takes it back for looking. Touch controls have no cursor to change.
void SetCursorFree(bool free);

}  // namespace Brackfell::UserInterface::GUIUtils
