/*
 * Reports a footfall when a foot that has risen above 0.19 sinks below 0.14 over the root; the gap
 * between the two levels keeps a foot hovering near one of them from landing repeatedly.
 */
#include "scenes/enemies/body/footsteps.h"

#include "engine/animation/animator.h"

using namespace engine;

namespace Mirelock {
namespace {

// Metres, for a body of scale 1.
constexpr float kFeetLevel = 0.14F;
constexpr float kRaisedAboveLevel = 0.05F;
constexpr float kLeastChange = 0.005F;

}  // namespace

void Footsteps::Setup(const Animator& animator) {
  _root = animator.Owner();
  _feet[0].bone = animator.Bone("LeftFoot");
  _feet[1].bone = animator.Bone("RightFoot");
}

std::optional<Vec3> Footsteps::Update() {
  std::optional<Vec3> step;
  for (Foot& foot : _feet) {
    if (foot.bone && HasLanded(foot)) step = foot.bone->Position();
  }
  return step;
}

bool Footsteps::HasLanded(Foot& foot) const {
  // Dividing by the scale lets the same levels serve bodies of different sizes: 0.3 at scale 2
  // counts as 0.15.
  const float height = (foot.bone->Position().y - _root->Position().y) / foot.bone->WorldScale().y;
  // Smaller changes leave the stored height alone, so jitter cannot flip the direction while a
  // slow drift still adds up.
  if (std::abs(height - foot.height) >= kLeastChange) {
    foot.isDescending = height < foot.height;
    foot.height = height;
  }
  if (height > kFeetLevel + kRaisedAboveLevel) foot.isRaised = true;
  if (!foot.isRaised || !foot.isDescending || height >= kFeetLevel) return false;
  foot.isRaised = false;
  return true;
}

}  // namespace Mirelock
