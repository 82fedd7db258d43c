// What a crowded scene spends on animation.

#include <chrono>

#include "budget.h"
#include "engine/animation/animator.h"
#include "support/fixture.h"

namespace {

constexpr int kAnimals = 200;
constexpr int kPeople = 60;
constexpr int kFrames = 600;

void AddRunners(std::string_view figure, int count) {
  for (int i = 0; i < count; ++i) {
    // The figure is a template name, and each copy is told to move, so that its animator has
    // motion to work out in every frame.
    const auto animator = engine::Instantiate(engine::Content::Template(figure))->GetComponent<engine::Animator>();
    animator->SetBool("Move", true);
    animator->SetFloat("MoveZ", 0.7F);
  }
}

double MillisecondsPerFrame() {
  AddRunners("figures/wolf", kAnimals);
  AddRunners("figures/survivor", kPeople);
  // One step goes by untimed, so that the first step after so many copies appear stays out of the
  // average.
  support::Step();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) support::Step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
}

const Budget kAnimation("animation_ms", AtMost(1), MillisecondsPerFrame);

}  // namespace
