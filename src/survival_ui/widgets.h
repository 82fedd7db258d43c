#pragma once

// Forward declarations of what the survival interface is made of.

namespace engine {
class Animator;
}

namespace engine::ui {
class Button;
class Canvas;
class CanvasGroup;
class Dropdown;
class Image;
class PointerTrigger;
class Rect;  // NOLINT(bugprone-forward-declaration-namespace): the component, not engine::Rect of numbers
class ScrollView;
class Sprite;
class Text;
struct PointerEvent;
}  // namespace engine::ui
