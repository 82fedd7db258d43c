/*
 * Lets a rider drive the creature's Character by stick or by clicks. SetRider swaps in the riding
 * speed and movement settings and switches the wild behaviour off; StopRide puts back what
 * OnCreated saved. In between, OnFrame steers the body directly, while floor and object clicks
 * send it to a point. The click handlers stay subscribed all the time, so they check for a rider
 * first.
 */
#include "world/creatures/animal_ride.h"

#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "survival/camera/the_camera.h"
#include "survival/controls/player_controls.h"
#include "survival/controls/player_controls_mouse.h"
#include "survival/player/player_character.h"
#include "survival/player/player_character_ride.h"
#include "survival_ui/hud/joystick_mobile.h"
#include "world/creatures/animal_wild.h"
#include "world/creatures/character.h"
#include "world/creatures/instincts.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

namespace Thornvale {

using namespace engine;

ENGINE_REGISTER(AnimalRide);

namespace {

constexpr float kLeastSteeredSpeed = 0.1F;  // metres a second

}  // namespace

void AnimalRide::Describe(Type<AnimalRide>& type) {
  type.Field("ride_speed", &AnimalRide::ride_speed);
  type.Field("ride_root", &AnimalRide::ride_root);
  type.Field("use_navmesh", &AnimalRide::use_navmesh);
}

void AnimalRide::OnCreated() {
  animal_list.Add(this);
  character = GetComponent<Character>();
  wild = GetComponent<AnimalWild>();
  animator = GetComponentInChildren<Animator>();
  // Saved before a ride can overwrite them; StopRide restores from these three values.
  regular_speed = character->move_speed;
  default_avoid = character->avoid_obstacles;
  default_navmesh = character->use_navmesh;
}

void AnimalRide::OnFirstFrame() {
  character->onDeath.Add(this, &AnimalRide::OnDeath);
  const auto pointer = PlayerControlsMouse::Get();
  pointer->onClickFloor.Add(this, &AnimalRide::OnClickFloor);
  pointer->onClickObject.Add(this, &AnimalRide::OnClickObject);
  pointer->onRightClick.Add(this, &AnimalRide::OnRightClick);
}

void AnimalRide::OnDestroyed() { animal_list.Remove(this); }

void AnimalRide::OnFrame() {
  if (IsGamePaused() || IsDead()) return;
  if (rider) Steer();
  ShowGait(IsMoving());
}

void AnimalRide::Steer() {
  const auto joystick = JoystickMobile::Get();
  const Vec2 input =
      joystick && joystick->IsActive() ? joystick->GetDir() : PlayerControls::Get(rider->player_id)->GetMove();
  // The stick's two axes become a direction on the ground plane, turned by the camera: a full push
  // forward at a ride_speed of 5 gives 5 metres a second away from the viewer.
  const Vec3 velocity = TheCamera::Get()->GetRotation() * Vec3(input.x, 0, input.y) * ride_speed;
  // The limit applies to the speed, not the input: at a ride_speed of 5, a push of up to 0.02 is
  // ignored. An idle stick leaves a move begun by a click running, unless the body is stuck.
  if (Length(velocity) > kLeastSteeredSpeed) {
    character->DirectMoveToward(velocity);
  } else if (character->IsStuck()) {
    character->Stop();
  }
}

void AnimalRide::ShowGait(bool moving) {
  if (!animator || !animator->IsEnabled()) return;
  // Both flags get the same value, so a ridden mount runs whenever it moves. On a free one,
  // AnimalWild updates later and can overwrite them.
  animator->SetBool(creature_anim::kMove, moving);
  animator->SetBool(creature_anim::kRun, moving);
}

void AnimalRide::SetRider(Ref<PlayerCharacter> player) {
  // A mount that already has a rider keeps it; the second one is ignored.
  if (rider) return;
  rider = player;
  character->move_speed = ride_speed;
  character->avoid_obstacles = false;
  character->use_navmesh = use_navmesh;
  character->Stop();
  // Both components command the same Character, so the wild one must rest during the ride.
  if (wild) wild->SetEnabled(false);
}

void AnimalRide::StopRide() {
  if (!rider) return;
  rider = nullptr;
  character->move_speed = regular_speed;
  character->avoid_obstacles = default_avoid;
  character->use_navmesh = default_navmesh;
  StopMove();
  if (wild) wild->SetEnabled(true);
}

void AnimalRide::RemoveRider() {
  // Goes through the rider's own riding component, so that the ride ends on the player's side too,
  // not just here.
  if (rider) rider->Riding()->StopRide();
}

void AnimalRide::StopMove() {
  character->Stop();
  ShowGait(false);
}

void AnimalRide::RideTo(Vec3 pos) {
  // Reads the rider without a check, so callers must make sure that there is one.
  if (rider->interact_type == PlayerInteractBehavior::MoveAndInteract) character->MoveTo(pos);
}

void AnimalRide::OnClickFloor(Vec3 pos) {
  if (!rider) return;
  Log::Info("---");
  RideTo(pos);
}

void AnimalRide::OnClickObject(Ref<Selectable> select, Vec3) {
  if (!rider) return;
  Log::Info("{}  点击", select->Owner()->GetName());
  RideTo(select->Position());
}

void AnimalRide::OnDeath() {
  if (animator) animator->SetTrigger(creature_anim::kDeath);
}

bool AnimalRide::IsDead() const { return character->IsDead(); }

bool AnimalRide::IsMoving() const { return character->IsMoving(); }

Vec3 AnimalRide::GetMove() const { return character->GetMove(); }

Vec3 AnimalRide::GetFacing() const { return character->GetFacing(); }

}  // namespace Thornvale
