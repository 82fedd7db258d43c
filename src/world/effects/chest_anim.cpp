#include "world/effects/chest_anim.h"

#include "engine/prelude.h"
#include "survival_ui/items/item_slot_panel.h"
#include "world/objects/selectable.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kOpenDegrees = -90;
constexpr float kEasePerSecond = 10;

}  // namespace

ENGINE_REGISTER(ChestAnim);

void ChestAnim::Describe(Type<ChestAnim>& type) {
  type.Field("chest_lid", &ChestAnim::chest_lid).Required();
  type.Field("chest_lid_outline", &ChestAnim::chest_lid_outline);
}

void ChestAnim::OnFirstFrame() {
  select = GetComponent<Selectable>();
  start_rot = chest_lid->LocalRotation();
}

void ChestAnim::OnFrame() {
  const auto panel = select->HasUID() ? ItemSlotPanel::Get(select->GetUID()) : nullptr;
  const Quat target = panel && panel->IsVisible() ? AngleAxis(kOpenDegrees, kRight) * start_rot : start_rot;
  for (const auto lid : {chest_lid, chest_lid_outline}) {
    if (lid) lid->SetLocalRotation(Slerp(lid->LocalRotation(), target, kEasePerSecond * Time::Delta()));
  }
}

}  // namespace Thornvale
