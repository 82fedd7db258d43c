/*
 * Each frame turns the bar to the camera, then either destroys the bar's own object, once its
 * target is gone or dead, or redraws it from the target's hit points.
 */
#include "survival_ui/world/hp_bar.h"

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "survival_ui/world/face_camera.h"
#include "world/objects/destructible.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kUnharmed = 0.999f;

}  // namespace

ENGINE_REGISTER(HPBar);

void HPBar::Describe(Type<HPBar>& type) { type.Field("fill", &HPBar::fill).Required(); }

void HPBar::OnFirstFrame() {
  canvas_group = GetComponentInChildren<ui::CanvasGroup>();
  fill->fill_amount = 1;
  canvas_group->alpha = 0;
}

void HPBar::OnFrame() {
  FaceCamera(*Owner());
  if (!target || target->IsDead()) {
    Destroy(Owner());
    return;
  }
  // At 30 of 40 hit points the fill is 0.75, below kUnharmed, so the bar shows.
  fill->fill_amount = InverseLerp(0, static_cast<float>(target->GetMaxHP()), static_cast<float>(target->hp));
  canvas_group->alpha = fill->fill_amount < kUnharmed ? 1 : 0;
}

}  // namespace Thornvale
