#include "kit/walking.h"

#include <array>

#include "engine/core/time.h"
#include "engine/navigation/navigation.h"
#include "survival/camera/the_camera.h"
#include "survival/player/player_character.h"

using namespace engine;
using namespace Thornvale;

namespace support {

namespace {

constexpr float kLongestWalk = 60;    ///< Seconds.
constexpr float kCornerReach = 0.4F;  ///< Metres.
constexpr float kKeyShare = 0.38F;    ///< Of a unit direction: picks the nearest of the eight ways.

/// The next corner of the way, or on its last leg the goal itself, which may lie off the walkable ground.
Vec3 Waypoint(Vec3 from, Vec3 goal) {
  const std::vector<Vec3> corners = Navigation::FindPath(from, goal).corners;
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    if (Length(Flat(corners[i] - from)) > kCornerReach) return corners[i];
  }
  return goal;
}

/// The movement keys, which it holds down for as long as it lives.
class Steering {
 public:
  explicit Steering(Driver& game) : game(game) {}
  ~Steering() { Steer(kZero); }

  void Steer(Vec3 direction) {
    const Vec3 wanted = Inverse(TheCamera::Get()->GetFacingRotation()) * Normalized(Flat(direction));
    for (MoveKey& key : keys) {
      const bool hold = Dot(wanted, key.direction) > kKeyShare;
      if (hold && !key.held) game.KeyDown(key.key);
      if (!hold && key.held) game.KeyUp(key.key);
      key.held = hold;
    }
  }

 private:
  struct MoveKey {
    Key key;
    Vec3 direction;
    bool held = false;
  };

  Driver& game;
  std::array<MoveKey, 4> keys{{{Key::W, kForward}, {Key::S, kBack}, {Key::A, kLeft}, {Key::D, kRight}}};
};

/// Paths know nothing of trees and rocks: this notices when the player is wedged among them, and backs off to one side.
class Detour {
 public:
  Vec3 Bend(Vec3 position, Vec3 direction) {
    if (Time::Now() >= next_check) {
      backing_off = !backing_off && Distance(position, last_position) < kLeastProgress;
      if (backing_off) side = -side;
      last_position = position;
      next_check = Time::Now() + 1;
    }
    return backing_off ? Euler(0, side * kDetourAngle, 0) * direction : direction;
  }

 private:
  static constexpr float kLeastProgress = 0.3F;  ///< Metres in a second.
  static constexpr float kDetourAngle = 120;     ///< Degrees.

  Vec3 last_position{kInfinity};
  float next_check = 0;
  bool backing_off = false;
  float side = 1;
};

}  // namespace

void WalkUntil(Driver& game, Vec3 goal, const std::function<bool()>& arrived) {
  Steering steering(game);
  Detour detour;
  const auto steer = [&] {
    const Vec3 position = PlayerCharacter::GetFirst()->GetPosition();
    steering.Steer(detour.Bend(position, Waypoint(position, goal) - position));
    return arrived();
  };
  StepUntil(steer, kLongestWalk);
}

void WalkTo(Driver& game, Vec3 goal, float reach) {
  const Ref<PlayerCharacter> player = PlayerCharacter::GetFirst();
  WalkUntil(game, goal, [&] { return Length(Flat(goal - player->GetPosition())) < reach; });
  StepSeconds(0.5F);
}

}  // namespace support
