/*
 * Fades a canvas group by easing its alpha frame by frame, and ends early if the group goes away.
 */
#include "fps/ui/hud/canvas_fade.h"

#include <cmath>

#include "engine/prelude.h"
#include "engine/ui/canvas_group.h"

using namespace engine;

namespace Brackfell::UserInterface {

namespace {

constexpr float kAlphaTolerance = 0.001F;

}  // namespace

Routine FadeCanvasGroup(Ref<ui::CanvasGroup> group, float target, float speed) {
  if (!group) co_return;
  float alpha = group->alpha;
  // Checked again after each wait, since the group may be destroyed between frames.
  while (group && std::abs(alpha - target) > kAlphaTolerance) {
    alpha = Lerp(alpha, target, speed * Time::Delta());
    group->alpha = alpha;
    co_await NextFrame();
  }
}

}  // namespace Brackfell::UserInterface
