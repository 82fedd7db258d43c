/*
 * Moves a bird through a cycle: it sits, flies up, stays away for a while, then flies down to a
 * random spot near its start. Sitting too long or noticing a threat sends it up, the latter after
 * a reaction time. FlyTo and Land are a pair: one shows the flying model and turns the colliders
 * off, the other undoes both. A single timer, restarted at each step, measures all the durations.
 */
#include "world/creatures/bird.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "survival/player/player_character.h"
#include "survival/tools/physics_tool.h"
#include "world/creatures/character.h"
#include "world/creatures/instincts.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

namespace Thornvale {

using namespace engine;

ENGINE_REGISTER(Bird);

namespace {

constexpr float kFlightHeight = 20;        // metres
constexpr float kGroundSearchHeight = 50;  // metres

Vec3 RandomPointInSquare(Vec3 center, float radius) {
  // The axes are drawn separately, so a corner lies farther off than the radius: about 14.1 metres
  // for a radius of 10.
  const float x = Random::Range(-radius, radius);
  const float z = Random::Range(-radius, radius);
  return center + Vec3(x, 0, z);
}

}  // namespace

void Bird::Describe(Type<Bird>& type) {
  type.Field("wander_radius", &Bird::wander_radius);
  type.Field("fly_duration", &Bird::fly_duration);
  type.Field("sit_duration", &Bird::sit_duration);
  type.Field("detect_range", &Bird::detect_range);
  type.Field("detect_angle", &Bird::detect_angle);
  type.Field("detect_360_range", &Bird::detect_360_range);
  type.Field("reaction_time", &Bird::reaction_time);
  type.Field("sit_model", &Bird::sit_model).Required();
  type.Field("fly_model", &Bird::fly_model).Required();
}

void Bird::OnCreated() {
  character = GetComponent<Character>();
  destruct = GetComponent<Destructible>();
  colliders = GetComponentsInChildren<Collider>();
  start_pos = Position();
  destruct->onDeath.Add(this, &Bird::OnDeath);
  update_timer = TimerJitter();
  character->FaceRandomHeading();
}

// The bird begins by flying down to a landing spot, not by sitting where it was placed.
void Bird::OnFirstFrame() { StopFly(); }

void Bird::OnFrame() {
  if (IsGamePaused()) return;
  state_timer += Time::Delta();
  if (state == BirdState::Sit && state_timer > sit_duration) FlyAway();
  if (state == BirdState::Alerted && state_timer > reaction_time) FlyAway();
  if (state == BirdState::Fly) {
    // Once it reaches its high point the bird vanishes; the next FlyTo shows it again for the way
    // down.
    if (character->HasReachedMoveTarget()) fly_model->Owner()->SetActive(false);
    if (state_timer > fly_duration) StopFly();
  }
  if (state == BirdState::FlyDown && character->HasReachedMoveTarget()) Land();
  if (IsSlowUpdateDue(update_timer, kSlowJitter)) DetectThreat();
}

std::optional<Vec3> Bird::FindGroundPosition(Vec3 pos, float radius) const {
  return PhysicsTool::FindGroundPosition(RandomPointInSquare(pos, radius), kGroundSearchHeight,
                                         character->ground_layer);
}

void Bird::FlyAway() {
  state_timer = 0;
  // The height counts from the start, not from where the bird is now, so repeated flights do not
  // climb: from a start at height 3 it always goes to 23.
  const Vec3 overhead(Position().x, start_pos.y + kFlightHeight, Position().z);
  FlyTo(RandomPointInSquare(overhead, wander_radius), BirdState::Fly);
}

void Bird::StopFly() {
  state_timer = 0;
  // If no ground is found the state stays as it is. A flying bird then tries again with a new
  // random point after another fly_duration, as the timer has been restarted.
  if (const auto ground = FindGroundPosition(start_pos, wander_radius)) FlyTo(*ground, BirdState::FlyDown);
}

void Bird::FlyTo(Vec3 target_pos, BirdState flight) {
  state = flight;
  ShowFlying(true);
  character->MoveTo(target_pos);
  SetCollidersEnabled(false);
}

void Bird::Land() {
  state = BirdState::Sit;
  state_timer = TimerJitter();
  ShowFlying(false);
  SetCollidersEnabled(true);
}

void Bird::StopMoving() {
  state_timer = 0;
  character->Stop();
}

void Bird::ShowFlying(bool flying) {
  sit_model->Owner()->SetActive(!flying);
  fly_model->Owner()->SetActive(flying);
}

void Bird::SetCollidersEnabled(bool enabled) {
  for (const auto collider : colliders) collider->SetEnabled(enabled);
}

void Bird::DetectThreat() {
  // Only a sitting bird looks out, so a threat that stays near cannot restart the reaction time of
  // one already alerted.
  if (state != BirdState::Sit || !(SeesPlayer() || IsNearHunter())) return;
  state = BirdState::Alerted;
  // Also zeroes the timer, so reaction_time counts from the moment of noticing.
  StopMoving();
}

bool Bird::SeesPlayer() const {
  const FieldOfView view{detect_angle, detect_360_range};
  return std::ranges::any_of(PlayerCharacter::GetAll(), [&](Ref<PlayerCharacter> player) {
    return Distance(Position(), player->Position()) < detect_range && view.Covers(*Owner(), player->Position());
  });
}

bool Bird::IsNearHunter() const {
  return std::ranges::any_of(Selectable::GetAllActive(), [this](Ref<Selectable> other) {
    // Hunters are noticed by distance alone, even from behind; the field of view applies only to
    // players.
    return other->character && other->character->Frightens(*destruct) &&
           Distance(Position(), other->Position()) < detect_range;
  });
}

void Bird::OnDeath() {
  StopMoving();
  // OnFrame has no branch for Dead, so the cycle ends here.
  state = BirdState::Dead;
  // Comes before the trigger because the death animation plays on the sitting model, which is
  // inactive during flight.
  ShowFlying(false);
  sit_model->SetTrigger(creature_anim::kDeath);
}

}  // namespace Thornvale
