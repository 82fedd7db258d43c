/*
 * Plays a fight frame by frame with human limits on noticing, turning and aiming. Each pass of
 * FightUntil() updates the sightings, then heals or reloads if that is due, and otherwise engages
 * a noticed enemy or goes to meet the nearest one. Count() closes the pass by comparing health
 * with its value at the start. The walk key is held across passes, so Walk() keeps its state in
 * `walking` and is the one place that presses or releases it.
 */
#include "kit/person.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/entity/player.h"
#include "fps/core/items/item.h"
#include "kit/first_person.h"
#include "kit/gunfight.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/body/hix_collision.h"
#include "scenes/enemies/npc.h"
#include "support/driver.h"
#include "support/fixture.h"

using namespace engine;

namespace support {
namespace {

constexpr float kChestHeight = 1;        ///< Of a man; an enemy's is scaled with its figure.
constexpr float kHeadHeight = 1.6F;      ///< Where a head is taken to be when the enemy has no head zone.
constexpr float kFiringRange = 20;       ///< Metres; a foe further off is walked toward.
constexpr float kTurnGain = 0.3F;        ///< The share of the error that one frame's motion corrects.
constexpr float kOnPointDegrees = 0.5F;  ///< The shot goes once the view is this near its point.
constexpr float kForgetSeconds = 1;      ///< Out of view so long, a noticed enemy must be noticed again.
constexpr float kHealSeconds = 3;        ///< Between asking for heals: one takes about so long.
constexpr float kReloadSeconds = 2.5F;
constexpr float kAheadDistance = 0.5F;  ///< A corner of the way nearer than this is passed.

Ref<Camera> View() { return Camera::Main(); }

Vec3 Eye() { return View()->Position(); }

Vec3 ChestOf(Ref<NPC> enemy) { return enemy->Position() + kUp * kChestHeight * enemy->Owner()->WorldScale().y; }

Vec3 HeadOf(Ref<NPC> enemy) {
  if (!enemy->hixCollisions.empty() && enemy->hixCollisions.front()) return enemy->hixCollisions.front()->Position();
  return enemy->Position() + kUp * kHeadHeight * enemy->Owner()->WorldScale().y;
}

bool IsOnScreen(Vec3 point) {
  const Vec3 viewport = View()->WorldToViewportPoint(point);
  return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

bool IsInSight(Vec3 point) {
  return IsOnScreen(point) && !Physics::Linecast(Eye(), point, LayerMask::Of(0), Triggers::kIgnore);
}

// Either point is enough, so an enemy whose chest is behind cover is still seen by its head.
bool IsInView(Ref<NPC> enemy) { return IsInSight(HeadOf(enemy)) || IsInSight(ChestOf(enemy)); }

bool IsBelowTheScreen(Vec3 point) {
  const Vec3 viewport = View()->WorldToViewportPoint(point);
  return viewport.z > 0 && viewport.y < 0 && viewport.x >= 0 && viewport.x <= 1;
}

/// Degrees to the right and upward, from where the view points to `point`.
Ref<NPC> Nearest() {
  const std::vector<Ref<NPC>> enemies = StandingEnemies();
  if (enemies.empty()) return nullptr;
  return std::ranges::min(enemies, {},
                          [](Ref<NPC> enemy) { return Distance(Fighter().Position(), enemy->Position()); });
}

// Callers ask this before LoadedRounds(), which dereferences the held item without checking that
// there is one.
bool HoldsAGun() {
  const auto item = Fighter().EquippedItem.Get();
  return item && !item->m_无弹药();
}

}  // namespace

// The seed fixes the sequence of aim errors, so separate persons can be given different or equal
// luck.
Person::Person(Driver& game, unsigned seed) : game(game), draws(seed) {}

bool Person::FightUntil(const std::function<bool()>& done, float limit_seconds) {
  const float deadline = Time::Real() + limit_seconds;
  while (!done()) {
    // A scene that ends takes the player with it.
    if (!Brackfell::Player::Instance()) return StepsTo(done, 1);
    // `done` has already been asked in this pass, so a fight that is won in the same frame as the
    // player falls counts as won. The walk key is released on this way out too, or it would stay
    // down for whatever the test does next.
    if (Fighter().Health.Get() <= 0 || Time::Real() > deadline) {
      Walk(false);
      return false;
    }
    const float health = Fighter().Health.Get();
    Watch();
    if (!TryTheHands()) {
      if (const Ref<NPC> target = Target()) {
        Engage(target);
      } else if (const Ref<NPC> nearest = Nearest()) {
        Approach(nearest);
      } else {
        Walk(false);
        // The loop has no step of its own and leaves the passing of frames to the driver, so even
        // an idle pass makes a look, with no motion.
        game.Look({0, 0});
      }
    }
    Count(health);
  }
  Walk(false);
  return true;
}

void Person::Watch() {
  // Records are keyed by plain pointers, so those of enemies no longer standing are dropped before
  // any is read.
  std::erase_if(sightings, [](const auto& entry) {
    return std::ranges::none_of(StandingEnemies(), [&](Ref<NPC> enemy) { return enemy.Get() == entry.first; });
  });
  for (const Ref<NPC> enemy : StandingEnemies()) {
    Sighting& sighting = sightings[enemy.Get()];
    if (IsInView(enemy)) {
      // Noticing needs an unbroken view: at 0.05 s a frame it takes about eight frames to reach
      // 0.4 s, and a single hidden frame starts the count again. Once noticed, an enemy stays so
      // through gaps of up to a second.
      sighting.in_view += Time::Delta();
      sighting.out_of_view = 0;
      if (sighting.in_view >= kNoticeSeconds) sighting.noticed = true;
    } else {
      sighting.in_view = 0;
      sighting.out_of_view += Time::Delta();
      if (sighting.out_of_view > kForgetSeconds) sighting.noticed = false;
    }
  }
}

// Health is compared across the whole pass, so a gain in the same pass hides part of a loss. The
// shares overlap and need not add up to `taken`: 10 points lost to an enemy 2 m away, with its
// head below the screen, go into all three.
void Person::Count(float health_before) {
  if (!Brackfell::Player::Instance()) return;
  const float lost = health_before - Fighter().Health.Get();
  const Ref<NPC> nearest = Nearest();
  if (lost <= 0 || !nearest) return;
  wounds.taken += lost;
  if (Distance(Fighter().Position(), nearest->Position()) < Wounds::kNearDistance) wounds.near += lost;
  if (IsBelowTheScreen(HeadOf(nearest))) wounds.unseen += lost;
}

Ref<NPC> Person::Target() const {
  Ref<NPC> target;
  float nearest = kInfinity;
  for (const Ref<NPC> enemy : StandingEnemies()) {
    const auto sighting = sightings.find(enemy.Get());
    const float distance = Distance(Eye(), enemy->Position());
    if (sighting == sightings.end() || !sighting->second.noticed || distance >= nearest) continue;
    target = enemy;
    nearest = distance;
  }
  return target;
}

void Person::Engage(Ref<NPC> enemy) {
  const bool in_sight = IsInView(enemy);
  if (in_sight && Distance(Eye(), enemy->Position()) > kFiringRange) return Approach(enemy);
  // Standing still comes first: this pass only releases the key, and aiming starts with a later
  // one.
  if (walking) return Walk(false);
  // One error is drawn for each shot and kept until Fire() clears the flag. A new draw on every
  // frame would make the view tremble, and would let the shot wait for a lucky value.
  if (!aim_drawn) {
    aim_error = {miss(draws), miss(draws)};
    aim_drawn = true;
  }
  // The aim is at the chest shifted by the drawn error, so the shot goes off when the view is
  // within half a degree of that shifted point, not of the chest itself.
  const Vec2 error = TurnTo(ChestOf(enemy)) + aim_error;
  const bool ready = in_sight && HoldsAGun() && LoadedRounds() > 0 && Time::Real() >= next_shot;
  if (ready && Length(error) < kOnPointDegrees) return Fire();
  Turn(ChestOf(enemy), false);
}

void Person::Approach(Ref<NPC> enemy) {
  const auto sighting = sightings.find(enemy.Get());
  if (sighting != sightings.end() && sighting->second.noticed) return Turn(ChestOf(enemy), false);
  const NavPath path = Navigation::FindPath(Fighter().Position(), enemy->Position());
  const auto ahead =
      std::ranges::find_if(path.corners, [](Vec3 corner) { return Length(Flat(corner - Eye())) > kAheadDistance; });
  const Vec3 next = ahead == path.corners.end() ? enemy->Position() : *ahead;
  if (!walking) return Walk(true);
  Turn(Vec3(next.x, Eye().y, next.z), true);
}

// Makes one frame's mouse motion toward the point. With `level` the aim error is left out, since
// it belongs to shots and not to walking.
void Person::Turn(Vec3 point, bool level) {
  Vec2 degrees = TurnTo(point) + (level ? Vec2(0, 0) : aim_error) * (aim_drawn ? 1.0F : 0.0F);
  degrees *= kTurnGain;
  // At 60 frames a second the limit is 240 / 60 = 4 degrees a frame. An error of 30 degrees asks
  // for 9 and is cut to 4; one of 5 degrees asks for 1.5 and passes whole. Scaling both axes
  // together keeps the direction.
  const float most = kMaxTurnDegreesPerSecond * Time::Delta();
  if (Length(degrees) > most) degrees *= most / Length(degrees);
  game.Look(degrees / game.DegreesPerPixel());
}

void Person::Walk(bool on) {
  if (walking == on) return;
  walking = on;
  if (on) {
    game.KeyDown(Key::W);
  } else {
    game.KeyUp(Key::W);
  }
}

void Person::Fire() {
  game.Press(Key::MouseLeft);
  next_shot = Time::Real() + 1 / kShotsPerSecond;
  aim_drawn = false;
}

// Answers whether a key was pressed, in which case the pass does no aiming or walking. Healing
// goes before reloading. With a maximum of 100 it is asked for below 40, and then not again for 3
// seconds, during which the fight goes on.
bool Person::TryTheHands() {
  const float now = Time::Real();
  if (Fighter().Health.Get() < kHealBelow * FPS_Player::HealthMax() && now >= next_heal) {
    next_heal = now + kHealSeconds;
    Walk(false);
    game.Press(Key::H);
    return true;
  }
  if (HoldsAGun() && LoadedRounds() == 0 && now >= next_reload) {
    next_reload = now + kReloadSeconds;
    game.Press(Key::R);
    return true;
  }
  return false;
}

}  // namespace support
