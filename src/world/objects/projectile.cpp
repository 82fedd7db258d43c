/*
 * Moves a shot each frame, first along an optional curve and then straight with a growing drop,
 * until it strikes something or its time is up. `Launch` sets only direction and damage, so the
 * caller must name the shooter before the first contact, or the shot can hurt whoever fired it.
 */
#include "world/objects/projectile.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "survival/game/the_audio.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_combat.h"
#include "world/objects/destructible.h"
#include "world/objects/world_helpers.h"

using namespace engine;

namespace Thornvale {

namespace {

constexpr float kCurveStretch = 1.25f;
constexpr float kShortestCurve = 0.01f;

}  // namespace

ENGINE_REGISTER(Projectile);

void Projectile::Describe(Type<Projectile>& type) {
  type.Field("speed", &Projectile::speed);
  type.Field("duration", &Projectile::duration);
  type.Field("gravity", &Projectile::gravity);
  type.Field("shoot_sound", &Projectile::shoot_sound);
}

Ref<Projectile> Projectile::Launch(Ref<SceneObject> prefab, Vec3 from, Vec3 direction, int damage) {
  const auto projectile = Instantiate(prefab, from, LookRotation(direction))->GetComponent<Projectile>();
  projectile->dir = Normalized(direction);
  projectile->damage = damage;
  return projectile;
}

// With `dist` 8 the curve takes 8 * 1.25 = 10 m, which is one second at a speed of 10. Half a
// second in, the heading is midway between `start_dir` and `dir`.
void Projectile::SetInitialCurve(Vec3 start_dir, float dist) {
  curve_dir = start_dir;
  curve_dist = dist * kCurveStretch;
}

void Projectile::OnFirstFrame() { TheAudio::SFX("projectile", shoot_sound); }

void Projectile::OnFrame() {
  if (IsGamePaused()) return;
  const float flown = timer * speed;
  const bool curving = curve_dist > kShortestCurve && flown < curve_dist;
  const Vec3 heading = curving ? Lerp(curve_dir, dir, flown / curve_dist) : dir;
  Owner()->Translate(heading * speed * Time::Delta());
  // Gravity waits for the end of the curve, which keeps `dir` fixed as the target of the blend.
  // `dir` is not normalized again, so at the default values the fall gains 0.2 * 10 = 2 m/s each
  // second.
  if (!curving) dir += kDown * gravity * Time::Delta();
  Owner()->SetForward(curving ? heading : dir);

  timer += Time::Delta();
  if (timer > duration) Destroy(Owner());
}

void Projectile::OnTriggerEnter(Ref<Collider> other) {
  // Two contacts in one frame would otherwise both deal damage. An object that `Strike` turns down
  // leaves the shot flying.
  if (spent || !Strike(*other->Owner())) return;
  spent = true;
  Destroy(Owner());
}

bool Projectile::Strike(SceneObject& object) const {
  // A destructible that only melee can hurt is not a target here, but may still be hit as a player
  // below.
  if (const auto target = object.GetComponent<Destructible>(); target && !target->attack_melee_only) {
    if (target == shooter) return false;
    Hurt(*target);
    return true;
  }
  const auto player = object.GetComponent<PlayerCharacterCombat>();
  if (!player || player->GetCharacter() == player_shooter) return false;
  player->TakeDamage(damage);
  return true;
}

void Projectile::Hurt(Destructible& target) const {
  // The player takes precedence if both shooters are set.
  if (player_shooter) {
    target.TakeDamage(player_shooter, damage);
  } else if (shooter) {
    target.TakeDamage(shooter, damage);
  } else {
    target.TakeDamage(damage);
  }
}

}  // namespace Thornvale
