#pragma once

#include <functional>
#include <map>
#include <random>

#include "engine/core/object.h"
#include "engine/math/math.h"

class NPC;

namespace support {

class Driver;

/// Where the damage that a fighter took came from.
struct Wounds {
  float taken = 0;
  float near = 0;    ///< While the nearest enemy stood within `kNearDistance`.
  float unseen = 0;  ///< While the nearest enemy's head was below the bottom of the screen.

  static constexpr float kNearDistance = 3;  ///< Metres.
};

/// Fights in a combat scene as a person would: by mouse and keys alone, and with a person's limits.
///
/// It shoots only at an enemy that it has noticed, which takes a while after the enemy comes into view; it turns no
/// faster than a hand swings the mouse; it misses its point by a little with every shot, by draws of its own. An enemy
/// that it cannot see it walks toward, looking ahead along the way, as one who hears a fight goes to meet it.
class Person {
 public:
  static constexpr float kNoticeSeconds = 0.4F;
  static constexpr float kMaxTurnDegreesPerSecond = 240;
  static constexpr float kAimErrorDegrees = 1.5F;  ///< Standard deviation, on each axis.
  static constexpr float kShotsPerSecond = 3;
  static constexpr float kHealBelow = 0.4F;  ///< A share of the greatest health.

  Person(Driver& game, unsigned seed);

  /// Fights until `done` holds, the player falls or `limit_seconds` pass; answers whether `done` came to hold.
  bool FightUntil(const std::function<bool()>& done, float limit_seconds = 600);
  const Wounds& Taken() const { return wounds; }

 private:
  struct Sighting {
    float in_view = 0;      ///< Seconds in view without a break.
    float out_of_view = 0;  ///< Seconds out of view since it was last seen.
    bool noticed = false;
  };

  void Watch();
  void Count(float health_before);
  engine::Ref<NPC> Target() const;
  void Engage(engine::Ref<NPC> enemy);
  void Approach(engine::Ref<NPC> enemy);
  void Turn(engine::Vec3 point, bool level);
  void Walk(bool on);
  void Fire();
  bool TryTheHands();

  Driver& game;
  std::mt19937 draws;
  std::normal_distribution<float> miss{0, kAimErrorDegrees};
  std::map<const NPC*, Sighting> sightings;
  Wounds wounds;
  engine::Vec2 aim_error;
  bool aim_drawn = false;
  bool walking = false;
  float next_shot = 0;    ///< Game time from which the next shot may go.
  float next_heal = 0;    ///< Game time from which the next heal may be asked for.
  float next_reload = 0;  ///< Game time from which the next reload may be asked for.
};

}  // namespace support
