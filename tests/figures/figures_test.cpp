// The shipped figures, driven only through their parameters, as the game drives them.

#include "engine/animation/animation_machine.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "support/fixture.h"

namespace engine {
namespace {

// Each figure is stirred for 100 rounds of 0.4 seconds, 40 simulated seconds besides the returns
// to rest.
constexpr int kRounds = 100;
constexpr float kRoundSeconds = 0.4F;

class FigureTest : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // Every test gets a fresh instance, still in its starting state.
    animator = Instantiate(Content::Template("figures/" + GetParam()))->GetComponent<Animator>();
  }

  /// Sets a random few of the bools and triggers, but never "Death".
  void Stir() {
    for (const animation::Parameter& parameter : animator->Machine()->Graph().parameters) {
      if (parameter.kind == animation::ParameterKind::kFloat || parameter.name == Name("Death")) continue;
      // Triggers are set through SetBool too. Any draw but 0 writes false, which also clears what
      // an earlier round left set.
      animator->SetBool(parameter.name, Random::Range(0, 6) == 0);
    }
  }

  Ref<Animator> animator;
};

// The state a figure starts in counts as its rest. Only the bools are cleared after stirring;
// leftover triggers must not keep it from returning.
TEST_P(FigureTest, ComesToRestFromAnythingAndStaysDead) {
  const Name rest = animator->CurrentState().name;
  for (int round = 0; round < kRounds; ++round) {
    Stir();
    support::StepSeconds(kRoundSeconds);
    for (const animation::Parameter& parameter : animator->Machine()->Graph().parameters) {
      if (parameter.kind == animation::ParameterKind::kBool) animator->SetBool(parameter.name, false);
    }
    // Stops at the first failure, because later rounds rely on starting from rest.
    ASSERT_TRUE(support::StepsTo([&] { return animator->CurrentState().name == rest; }))
        << "stuck in " << animator->CurrentState().name.Text();
  }
  // Once dead, no mixture of the other parameters may lead out of the state again.
  animator->SetTrigger("Death");
  for (int round = 0; round < 10; ++round) {
    Stir();
    support::StepSeconds(kRoundSeconds);
    EXPECT_EQ(animator->CurrentState().name.Text(), "Death");
  }
}

// The figure's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, FigureTest,
                         testing::Values("survivor", "rabbit", "deer", "boar", "wolf", "bear", "toad", "dog", "horse",
                                         "bird_sitting"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace engine
