// A frame must take time in proportion to the number of animals, although each of them looks at all the others.

#include "budget.h"
#include "engine/prelude.h"
#include "support/fixture.h"
#include "survival/player/player_character.h"

namespace {

using namespace engine;

Budget::Timed ShelterFrames(int animals) {
  return [animals](TimedLoop& loop) {
    constexpr int kColumns = 15;
    constexpr float kSpacing = 2.5F;  // metres; all of them are near enough to be awake
    support::LoadScene("避难所");
    const Vec3 center = Thornvale::PlayerCharacter::GetFirst()->Position();
    for (int i = 0; i < animals; ++i) {
      const Vec3 pos = center + Vec3(i % kColumns - kColumns / 2, 0, i / kColumns - kColumns / 2) * kSpacing + kUp;
      support::Build(fmt::format("{{extends: creatures/{}, with: {{uid: animal{}}}, position: [{}, {}, {}]}}",
                                 i % 2 == 0 ? "rabbit" : "deer", i, pos.x, pos.y, pos.z));
    }
    support::StepSeconds(2);
    for ([[maybe_unused]] auto iteration : loop) support::Step();
  };
}

const Budget kCreatures("creatures", AtMost(15), ShelterFrames(200), ShelterFrames(20));

}  // namespace
