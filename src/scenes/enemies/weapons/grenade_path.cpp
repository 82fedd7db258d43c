#include "scenes/enemies/weapons/grenade_path.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "scenes/enemies/layers.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kRadius = 0.06F;            ///< Metres.
constexpr float kRestSpeed = 0.5F;          ///< Metres a second.
constexpr float kLevelGround = 0.7F;        ///< The upward share of a normal on which a grenade can lie.
constexpr float kPitches[] = {30, 45, 62};  ///< Degrees; the flattest throw that gets there is taken.
constexpr int kCorrections = 4;
constexpr float kCloseEnough = 0.5F;  ///< Metres.

/// The throw of this pitch whose first fall passes through the target, or the strongest one if none does.
Vec3 VelocityTo(Vec3 toTarget, float pitch, const GrenadeDescription& grenade) {
  const float reach = Length(Flat(toTarget));
  const float cosine = std::cos(pitch * kDegToRad);
  const float drop = reach * std::tan(pitch * kDegToRad) - toTarget.y;
  const float speed = drop > 0 ? reach / cosine * std::sqrt(grenade.Gravity / (2 * drop)) : kInfinity;
  return (Normalized(Flat(toTarget)) * cosine + kUp * std::sin(pitch * kDegToRad)) *
         std::min(speed, grenade.MaxVelocity);
}

int Trace(Vec3 origin, Vec3 velocity, const GrenadeDescription& grenade, std::span<Vec3> path) {
  GrenadeFlight flight{origin, velocity, grenade.Gravity, grenade.Bounciness};
  size_t length = 0;
  for (float time = 0; length < path.size() && time <= grenade.Duration; time += grenade.Step) {
    path[length++] = flight.position;
    if (flight.isAtRest) break;
    flight.Advance(grenade.Step);
  }
  return static_cast<int>(length);
}

}  // namespace

void GrenadeFlight::Advance(float seconds) {
  if (isAtRest) return;
  const Vec3 step = velocity * seconds;
  const auto hit = Physics::Raycast({position, step}, Length(step) + kRadius, Layers::Geometry, Triggers::kIgnore);
  if (!hit) {
    position += step;
    velocity.y -= gravity * seconds;
    return;
  }
  position = hit->point + hit->normal * kRadius;
  velocity = Reflect(velocity, hit->normal) * bounciness;
  isAtRest = hit->normal.y > kLevelGround && Length(velocity) < kRestSpeed;
  if (isAtRest) velocity = kZero;
}

int GrenadePath::Calculate(Vec3 origin, Vec3 target, const GrenadeDescription& grenade, std::span<Vec3> path) {
  if (path.empty() || grenade.Duration < 0) return 0;
  Vec3 bestVelocity;
  float bestMiss = kInfinity;
  for (const float pitch : kPitches) {
    // A grenade bounces on past where it first lands, so each try aims off by what the last one missed.
    Vec3 aim = target;
    for (int attempt = 0; attempt < kCorrections && bestMiss > kCloseEnough; ++attempt) {
      const Vec3 velocity = VelocityTo(aim - origin, pitch, grenade);
      const Vec3 miss = path[Trace(origin, velocity, grenade, path) - 1] - target;
      if (Length(miss) < bestMiss) {
        bestMiss = Length(miss);
        bestVelocity = velocity;
      }
      aim -= Flat(miss);
    }
  }
  return Trace(origin, bestVelocity, grenade, path);
}

}  // namespace Mirelock
