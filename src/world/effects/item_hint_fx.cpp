/*
 * Marks the icon, its group and the title as required fields, and gives derived effects one call
 * that places the object and turns it along the camera's forward direction.
 */
#include "world/effects/item_hint_fx.h"

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "survival/camera/the_camera.h"

using namespace engine;

namespace Thornvale {

void ItemHintFX::Describe(Type<ItemHintFX>& type) {
  type.Field("icon_group", &ItemHintFX::icon_group).Required();
  type.Field("icon", &ItemHintFX::icon).Required();
  type.Field("title", &ItemHintFX::title).Required();
}

void ItemHintFX::ShowAt(Vec3 position) { Owner()->SetPose(position, LookRotation(TheCamera::Get()->Forward())); }

}  // namespace Thornvale
