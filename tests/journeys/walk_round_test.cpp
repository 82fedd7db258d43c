// An enemy whose way passes close beside a player who stands still walks round him, as far off as his spacing asks,
// and gets where it was sent little later than it does on a clear way.

#include <fmt/format.h>

#include <array>

#include "engine/physics/capsule_controller.h"
#include "engine/prelude.h"
#include "kit/battlefield.h"
#include "kit/first_person.h"
#include "support/journey.h"

namespace {

using namespace engine;
using namespace kit;
using namespace support;

constexpr const char* kKinds[] = {"goblin", "rifleman"};
constexpr float kMiss = 0.4F;        ///< Metres between the straight way and the player's body line.
constexpr float kHalfWay = 4;        ///< Metres from the start to the player's side, and on to the point.
constexpr float kReach = 0.5F;       ///< How near the point counts as there.
constexpr float kLimit = 15;         ///< Seconds in which it must get there.
constexpr float kClearWay = 12;      ///< How far the clear way lies beyond the player.
constexpr float kTolerance = 0.02F;  ///< Metres that a body may end a step within the spacing.
constexpr float kTurnGain = 0.5F;    ///< Share of the error that the mouse takes off in a frame.

/// What one walk showed.
struct Walk {
  bool arrived = false;
  float seconds = 0;  ///< From the order to its arrival.
  float nearest = 0;  ///< Metres over the ground between its centre and the player's.
  float allowed = 0;  ///< The nearest that the player's spacing allows.
};

/// Sends an enemy that has only its legs left from one side of the player to the other, on a way that passes `miss` in
/// front of him, and times it.
Walk WalkPast(Driver& game, const char* kind, float miss, bool picture) {
  const Vec3 start(-kHalfWay, 0, miss);
  const Vec3 point(kHalfWay, 0, miss);
  const Ref<Mirelock::CharacterMotor> enemy = SpawnEnemy(kind, start);
  RemoveMind(enemy, true);
  // Whatever its mind had begun, it stands, and faces its way.
  enemy->Owner()->Send("ToStopMoving");
  enemy->Owner()->Send("ToTurnTo", point - start);
  StepSeconds(1);

  const CapsuleController& player = *Fighter().GetComponent<CapsuleController>();
  const Ref<CapsuleCollider> body = enemy->GetComponent<CapsuleCollider>();
  const Vec3 scale = enemy->Owner()->WorldScale();
  Walk walk{.nearest = kInfinity,
            .allowed = player.Radius() + player.skin_width + player.SpacingFrom(enemy->Owner()->Layer()) +
                       body->Radius() * std::max(std::abs(scale.x), std::abs(scale.z))};

  const Vec3 top = Vec3(0, body->Center().y + body->Height() / 2, 0) * scale;  // He looks at the top of its capsule.
  const float pixels_per_degree = 1 / game.DegreesPerPixel();
  enemy->Owner()->Send("ToRunTo", point);
  enemy->Owner()->Send("ToFaceWalkDirection");
  const float began = Time::Now();
  bool pictured = !picture;
  // He stands, and follows it with his eyes.
  while (!walk.arrived && Time::Now() < began + kLimit) {
    game.Look(TurnTo(enemy->Position() + top) * kTurnGain * pixels_per_degree);
    const Vec3 here = enemy->Position();
    walk.nearest = std::min(walk.nearest, Length(Flat(here - Fighter().Position())));
    walk.arrived = Length(Flat(point - here)) < kReach;
    if (!pictured && here.x >= 0) {
      pictured = true;
      game.Picture(kind);
    }
  }
  walk.seconds = Time::Now() - began;
  if (!pictured) game.Picture(kind);  // Where it stood when time ran out.
  return walk;
}

Walk WalkOnce(const char* kind, float miss, bool picture) {
  const Carried<Walk> walk;
  Play({.scene = "field"}, [&](Driver& game) { *walk = WalkPast(game, kind, miss, picture); });
  fmt::print("{} {:.1f} m off: arrived {}, {:.2f} s, nearest {:.3f} m of {:.3f}\n", kind, miss, walk->arrived,
             walk->seconds, walk->nearest, walk->allowed);
  return *walk;
}

TEST(Journey, EnemiesWalkRoundAStandingPlayer) {
  WriteBattlefield("field", kNavigation);
  // Every kind walks before any is judged: a run that begins after a failure fails too.
  std::array<Walk, std::size(kKinds)> past, clear;
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    past[i] = WalkOnce(kKinds[i], kMiss, true);
    clear[i] = WalkOnce(kKinds[i], kMiss + kClearWay, false);
  }
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    ASSERT_TRUE(clear[i].arrived) << kKinds[i];
    EXPECT_TRUE(past[i].arrived) << kKinds[i];
    EXPECT_LE(past[i].seconds, clear[i].seconds * 1.5F) << kKinds[i];
    EXPECT_GE(past[i].nearest, past[i].allowed - kTolerance) << kKinds[i];
  }
}

}  // namespace
