/*
 * Builds text and image elements under a parent rect, and switches the cursor between menu and
 * play. Both element builders share CreateElement, which makes the object and its rect before the
 * visible component is added.
 */
#include "fps/ui/kit/gui_utils.h"

#include <utility>

#include "data/settings/asset_manager.h"
#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

namespace Brackfell::UserInterface::GUIUtils {

namespace {

Ref<SceneObject> CreateElement(std::string name, Ref<ui::Rect> parent, Vec2 offset, Vec2 size) {
  const auto object = SceneObject::Create(std::move(name), parent->Owner());
  object->AddComponent<ui::Rect>()->SetSize(size);
  // The offset is local, so it counts from the parent and moves with it.
  object->SetLocalPosition(Vec3(offset, 0));
  return object;
}

}  // namespace

Ref<ui::Text> CreateTextUnder(std::string name, Ref<ui::Rect> parent, ui::Anchor anchor, Vec2 offset) {
  const auto text = CreateElement(std::move(name), parent, offset, parent->Size())->AddComponent<ui::Text>();
  text->align = anchor;
  return text;
}

Ref<ui::Image> CreateImageUnder(std::string name, Ref<ui::Rect> parent, Vec2 offset, Vec2 size) {
  return CreateElement(std::move(name), parent, offset, size)->AddComponent<ui::Image>();
}

void SetCursorFree(bool free) {
  if (!AssetManager::m_窗口控制系统()) return;
  // Lock and visibility are set as opposites: a free cursor is unlocked and visible, a captured
  // one locked and hidden.
  Screen::SetCursorLocked(!free);
  Screen::SetCursorVisible(free);
}

}  // namespace Brackfell::UserInterface::GUIUtils
