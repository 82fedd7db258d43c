/*
 * Copies the icon template for each dropped item and keeps all children parallel to the screen.
 */
#include "survival_ui/world/dropped_item_icons.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "survival_ui/world/face_camera.h"

using namespace engine;

ENGINE_REGISTER(L_空置掉落物图标父物体);

Ref<ui::Image> L_空置掉落物图标父物体::CreateIcon(Ref<ui::Sprite> sprite) {
  // The template is inactive, so the search has to include inactive objects; the copy starts out
  // inactive too.
  const Ref<ui::Image> original = Owner()->Child(0)->GetComponentInChildren<ui::Image>(Inactive::kInclude);
  const Ref<ui::Image> icon = Instantiate(original, Owner());
  icon->sprite = sprite;
  return icon;
}

void L_空置掉落物图标父物体::OnLateFrame() {
  for (const Ref<SceneObject> icon : Owner()->Children()) Thornvale::FaceScreen(*icon);
}
