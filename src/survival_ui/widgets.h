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
class Rect;
class ScrollView;
class Sprite;
class Text;
struct PointerEvent;
}  // namespace engine::ui
