/*
 * Moves an enemy's grenade along its path, counts down and deals the blast. Fly and Activate are
 * independent: the first starts the motion, the second the timer, at once or after a delay. Each
 * frame moves the grenade before it checks the timer, so the blast is centred on the newest
 * position. live_grenades holds a grenade from the start of its timer until its destruction.
 */
#include "scenes/enemies/weapons/grenade.h"

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/scene/instances.h"
#include "scenes/enemies/actors/alert.h"
#include "scenes/enemies/body/body_part_health.h"
#include "scenes/enemies/util.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kLargestOffset = 0.5F;  ///< Metres.
constexpr float kOffsetRate = 2;
constexpr float kTumble = 90;  ///< Degrees for each metre flown.

Instances<Grenade> live_grenades;

// Gives the point from which the blast's distance is measured: the nearest point of a convex mesh,
// but the position of any other collider.
Vec3 PointOf(Collider& collider, Vec3 blast) {
  const auto* const mesh = dynamic_cast<const MeshCollider*>(&collider);
  return mesh && mesh->IsConvex() ? collider.ClosestPoint(blast) : collider.Position();
}

}  // namespace

ENGINE_REGISTER(Grenade);

void Grenade::Describe(engine::Type<Grenade>& type) {
  type.Field("Explosion", &Grenade::Explosion);
  type.Field("ExplosionRadius", &Grenade::ExplosionRadius);
  type.Field("CenterDamage", &Grenade::CenterDamage);
  type.Field("Bounciness", &Grenade::Bounciness);
  type.Field("Timer", &Grenade::Timer);
  type.Field("ExplosionPreview", &Grenade::ExplosionPreview);
  type.Field("PreviewTime", &Grenade::PreviewTime);
}

const std::vector<Ref<Grenade>>& Grenade::All() { return live_grenades.All(); }

void Grenade::Activate(Ref<Actor> attacker, float delay) {
  _attacker = attacker;
  if (delay > 0) {
    After(delay, [this] { StartTimer(); });
  } else {
    StartTimer();
  }
}

void Grenade::Fly(Vec3 origin, Vec3 velocity, float gravity, float step) {
  // A step of zero would keep the loop in UpdateFlight from ending, so such a grenade does not
  // fly.
  _isFlying = step > 0;
  _step = step;
  _stepLeft = 0;
  _stepStart = origin;
  _flight = {origin, velocity, gravity, Bounciness};
  _offset = ClampLength(Position() - origin, kLargestOffset);
}

void Grenade::Apply(Ref<SceneObject> target, Vec3 position, Vec3 normal, float fraction) {
  const float damage = CenterDamage * fraction;
  if (damage > 0) target->Send("OnHit", Hit(position, normal, damage, nullptr, target, HitType::Explosion));
}

void Grenade::OnFrame() {
  if (_isFlying) UpdateFlight();
  if (!_isActivated) return;
  Util::CountDown(_timer);
  UpdatePreview();
  if (_timer == 0) Explode();
}

void Grenade::OnDestroyed() {
  live_grenades.Remove(this);
  Destroy(_preview);
}

void Grenade::StartTimer() {
  // A second activation neither restarts the timer nor lists the grenade twice.
  if (std::exchange(_isActivated, true)) return;
  _timer = Timer;
  live_grenades.Add(this);
}

void Grenade::UpdateFlight() {
  // Whole steps are taken until the flight is ahead of the clock, then the grenade is drawn
  // between the last two points. With a step of 0.05 and a frame of 0.12 seconds from rest, three
  // steps leave _stepLeft at 0.03, so it stands 60% of the way back towards _stepStart.
  for (_stepLeft -= Time::Delta(); _stepLeft < 0; _stepLeft += _step) {
    _stepStart = _flight.position;
    _flight.Advance(_step);
  }
  _offset = Util::Lerp(_offset, kZero, kOffsetRate);
  Owner()->SetPosition(Lerp(_flight.position, _stepStart, _stepLeft / _step) + _offset);
  Owner()->Rotate(kRight * (kTumble * Length(_flight.velocity) * Time::Delta()));
}

void Grenade::UpdatePreview() {
  // With a Timer of 3 and a PreviewTime of 1 the preview appears after two seconds; a PreviewTime
  // of 0 never shows it.
  if (_timer >= PreviewTime || !ExplosionPreview) return;
  if (!_preview) {
    _preview = Instantiate(ExplosionPreview);
    _preview->SetLocalScale(kOne * (2 * ExplosionRadius));
    _preview->SetActive(true);
  }
  _preview->SetPosition(Position());
}

void Grenade::Explode() {
  if (std::exchange(_hasExploded, true)) return;
  const Vec3 center = Position();
  if (Explosion) {
    const Ref<SceneObject> blast = Instantiate(Explosion, center, kIdentity);
    if (const Ref<Alert> alert = blast->GetComponent<Alert>()) alert->Generator = _attacker;
    blast->SetActive(true);
  }
  for (const Ref<Collider> collider : Physics::OverlapSphere(center, ExplosionRadius, kAllLayers, Triggers::kIgnore)) {
    if (!collider || BodyPartHealth::Contains(collider->Owner())) continue;
    const Vec3 point = PointOf(*collider, center);
    const float distance = Distance(point, center);
    // Damage falls off linearly: 1.5 metres from the centre of a 4.5 metre blast, 150 becomes 100.
    // The sphere may touch a collider whose measured point lies outside it, which would give a
    // negative fraction.
    if (distance < ExplosionRadius)
      Apply(collider->Owner(), point, Normalized(center - point), 1 - distance / ExplosionRadius);
  }
  Destroy(Owner());
}

}  // namespace Mirelock
