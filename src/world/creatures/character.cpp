/*
 * Brings a creature into the world, ties it to its saved record, runs its frame and takes it out
 * again. The ways of making one share a helper and differ in whether a record is added, reused or
 * put off until the build is finished. Each frame advances the timers, refreshes the probes, saves
 * the pose, then settles the move target, the strike and the detour, in that order. The physics
 * step turns the movement fields that the frame leaves behind into velocity.
 */
#include "world/creatures/character.h"

#include "data/assets/character_data.h"
#include "data/save/player_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "survival/game/scene_nav.h"
#include "world/objects/buildable.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/objects/world_helpers.h"

namespace Thornvale {

using namespace engine;

ENGINE_REGISTER(Character);

namespace {

constexpr float kYawFacingCamera = 180;  // degrees
constexpr float kProbeJitter = 0.02F;    // seconds; keeps creatures from all probing in one frame

Ref<Character> InstantiateBody(Ref<CharacterData> row, Vec3 pos, Quat rot, Ref<SceneObject> parent = nullptr) {
  const auto creature = Instantiate(row->character_prefab, pos, rot, parent)->GetComponent<Character>();
  creature->data = row;
  // OnFirstFrame() reads this flag: a creature made by code skips the check there that destroys
  // one marked as removed.
  creature->was_spawned = true;
  return creature;
}

}  // namespace

void Character::Describe(Type<Character>& type) {
  type.Field("data", &Character::data);
  type.Field("move_enabled", &Character::move_enabled);
  type.Field("move_speed", &Character::move_speed);
  type.Field("rotate_speed", &Character::rotate_speed);
  type.Field("moving_threshold", &Character::moving_threshold);
  type.Field("avoid_obstacles", &Character::avoid_obstacles);
  type.Field("use_navmesh", &Character::use_navmesh);
  type.Field("fall_speed", &Character::fall_speed);
  type.Field("slope_angle_max", &Character::slope_angle_max);
  type.Field("ground_detect_dist", &Character::ground_detect_dist);
  type.Field("ground_layer", &Character::ground_layer);
  type.Field("ground_refresh_rate", &Character::ground_refresh_rate);
  type.Field("attack_enabled", &Character::attack_enabled);
  type.Field("attack_damage", &Character::attack_damage);
  type.Field("attack_range", &Character::attack_range);
  type.Field("attack_cooldown", &Character::attack_cooldown);
  type.Field("attack_windup", &Character::attack_windup);
  type.Field("attack_duration", &Character::attack_duration);
  type.Field("attack_audio", &Character::attack_audio);
  type.Field("projectile_prefab", &Character::projectile_prefab);
  type.Field("projectile_spawn", &Character::projectile_spawn);
  type.Field("follow_distance", &Character::follow_distance);
  type.Field("onAttack", &Character::onAttack);
  type.Field("onDamaged", &Character::onDamaged);
  type.Field("onDeath", &Character::onDeath);
  type.Method("Kill", &Character::Kill);
}

Ref<Character> Character::Create(Ref<CharacterData> row, Vec3 pos) {
  return Create(row, pos, Euler(0, kYawFacingCamera, 0));
}

Ref<Character> Character::Create(Ref<CharacterData> row, Vec3 pos, Quat rot) {
  const auto creature = InstantiateBody(row, pos, rot);
  creature->AddTrainedRecord();
  return creature;
}

Ref<Character> Character::CreateBuildMode(Ref<CharacterData> row, Vec3 pos) {
  return InstantiateBody(row, pos, row->character_prefab->Rotation());
}

Ref<Character> Character::Spawn(const std::string& uid, Ref<SceneObject> parent) {
  const auto record = PlayerData::Get()->GetCharacter(uid);
  if (!record || record->scene != SceneNav::GetCurrentScene()) return nullptr;
  const auto row = CharacterData::Get(record->character_id);
  if (!row) return nullptr;
  const auto creature = InstantiateBody(row, record->pos, record->rot, parent);
  // The saved uid is taken over instead of adding a record, so bringing a creature back does not
  // double it in the save.
  creature->BindToRecord(uid);
  return creature;
}

std::shared_ptr<TrainedCharacterData> Character::SaveData() const { return PlayerData::Get()->GetCharacter(GetUID()); }

// Needs `data`, whose id goes into the record. From here on GetUID() names that record, so
// SaveData() finds it and OnFrame() writes to it.
void Character::AddTrainedRecord() {
  BindToRecord(PlayerData::Get()->AddCharacter(data->id, current_scene, Position(), Rotation())->uid);
}

bool Character::Frightens(const Destructible& other) const {
  return attack_enabled && GetDestructible()->target_group != other.target_group;
}

void Character::Kill() { Destroy(); }

void Character::Reset() {
  StopMove();
  rigid->SetKinematic(false);
  GetDestructible()->Reset();
}

void Character::FaceRandomHeading() { SetPose(Position(), Euler(0, Random::Range(0.0F, 360.0F), 0)); }

void Character::OnCreated() {
  Registered::OnCreated();
  rigid = GetComponent<RigidBody>();
  colliders = GetComponentsInChildren<Collider>();
  avoid_side = Random::Value() < 0.5F ? 1 : -1;
  facing = Forward();
  use_navmesh = use_navmesh && move_enabled;
  current_scene = SceneNav::GetCurrentScene();
  // Starting `prev_pos` where it stands keeps the first DetectStuck() from measuring a step from
  // the world's origin.
  move_target = move_target_avoid = prev_pos = Position();

  GetDestructible()->onDamaged.Add(this, &Character::OnDamaged);
  GetDestructible()->onDeath.Add(this, &Character::OnDeath);
  GetSelectable()->onDestroy.Add(this, &Character::OnRemove);
  if (const auto buildable = GetBuildable()) buildable->onBuild.Add(this, &Character::OnBuild);
  MeasureBounds();
}

// Compares half-diagonals, not volumes: extents of (0.5, 1, 0.5) measure 1.22 and beat (1, 0.3,
// 0.3) at 1.09; on a tie the first stays. It runs once, at creation, so the ground probe keeps
// using the size and offset found then.
void Character::MeasureBounds() {
  for (const auto collider : colliders) {
    const Bounds box = collider->WorldBounds();
    if (Length(box.Extents()) <= Length(bounds_extent)) continue;
    bounds_extent = box.Extents();
    bounds_center_offset = box.Center() - Position();
  }
}

void Character::OnFirstFrame() {
  if (!was_spawned && DestroyIfRemoved()) return;
  const auto record = PlayerData::Get()->GetSceneObject(GetUID());
  if (record && record->scene == current_scene) SetPose(record->pos, record->rot);
  // `is_grounded` starts false; without a probe now the creature would be pushed down as if
  // airborne until the first regular one.
  DetectGrounded();
}

// Moves at once and brings along the fields that remember the old pose. With a stale `facing`,
// Turn() would rotate the body back; with a stale `prev_pos`, DetectStuck() would take the jump
// for a step.
void Character::SetPose(Vec3 pos, Quat rot) {
  Owner()->SetPose(pos, rot);
  facing = Forward();
  prev_pos = pos;
}

void Character::OnFrame() {
  // During a pause the timers stand still too, so a cooldown does not run out meanwhile. While the
  // creature is being placed, its position is not saved.
  if (IsGamePaused() || IsDead() || IsBeingPlaced()) return;
  attack_timer += Time::Delta();
  navmesh_timer += Time::Delta();
  ground_refesh_timer += Time::Delta();
  if (ground_refesh_timer > ground_refresh_rate) {
    // With a rate of 0.2 s the next probe comes after 0.18 to 0.22 s, plus up to a frame.
    ground_refesh_timer = Random::Range(-kProbeJitter, kProbeJitter);
    DetectGrounded();
    DetectFronted();
  }
  if (!removed) PlayerData::Get()->SetCharacterPosition(GetUID(), current_scene, Position(), Rotation());

  // Only a move without a target ends here. With one, TrackTarget() and UpdateAttack() decide when
  // it is near enough, and Stop() would drop the target.
  if (is_moving && !target && HasReachedMoveTarget()) Stop();
  TrackTarget();
  UpdateAttack();
  SteerRoundObstacles();
}

// Culling switches this component off, and nothing else would ever brake the body.
void Character::OnDisabled() { rigid->SetVelocity(kZero); }

bool Character::IsBeingPlaced() const { return GetBuildable() && GetBuildable()->IsBuilding(); }

void Character::OnBuild() {
  if (data) AddTrainedRecord();
}

void Character::OnRemove() {
  // It stays in the world until the end of the frame, and a write of its place then would make a record of a
  // creature that is no more.
  removed = true;
  PlayerData::Get()->RemoveCharacter(GetUID());
  MarkRemovedIfPlaced();
}

void Character::OnDeath() {
  StopMove();
  ClearTargets();
  // A kinematic body does not answer to gravity or pushes, so the corpse stays put and cannot drop
  // through the ground once its colliders are off.
  rigid->SetKinematic(true);
  for (const auto collider : colliders) {
    if (collider) collider->SetEnabled(false);
  }
  onDeath.Invoke();
  CountKill();
}

}  // namespace Thornvale
