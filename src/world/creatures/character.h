#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "world/objects/craftable.h"

namespace engine {
class AudioClip;
class Collider;
class RigidBody;
}  // namespace engine

namespace Thornvale {

class CharacterData;
class PlayerCharacter;
struct NavMeshToolPath;
struct TrainedCharacterData;

/// The body of a creature. It walks, falls, follows, flees and strikes on command, and decides nothing: the orders come
/// from a behaviour beside it, such as `AnimalWild` or `Pet`. It needs a `RigidBody`, a `Selectable` and a
/// `Destructible`.
class Character : public Registered<Character, CharacterData, Craftable> {
 public:
  bool move_enabled = true;
  float move_speed = 2;            ///< Metres a second.
  float rotate_speed = 250;        ///< Degrees a second.
  float moving_threshold = 0.15F;  ///< The least speed that counts as moving; twice this, in metres, is arriving.
  bool avoid_obstacles = true;
  bool use_navmesh = false;
  float fall_speed = 20;            ///< Metres a second. At 0 it flies.
  float slope_angle_max = 45;       ///< Degrees; anything steeper is no ground.
  float ground_detect_dist = 0.1F;  ///< Metres below its colliders.
  engine::LayerMask ground_layer = engine::kAllLayers;
  float ground_refresh_rate = 0.2F;  ///< Seconds between probes for ground and obstacles.

  bool attack_enabled = true;
  int attack_damage = 10;
  float attack_range = 1;      ///< Metres; a `Destructible` adds its `hit_range`.
  float attack_cooldown = 3;   ///< Seconds from the end of a strike to the next.
  float attack_windup = 0.5F;  ///< Seconds from the start of a strike to its hit.
  float attack_duration = 1;   ///< Seconds.
  engine::Ref<engine::AudioClip> attack_audio;
  engine::Ref<engine::SceneObject> projectile_prefab;  ///< With one, strikes are shots.
  engine::Ref<engine::SceneObject> projectile_spawn;
  float follow_distance = 3;  ///< Metres.

  engine::Event<> onAttack;  ///< A strike starts.
  engine::Event<> onDamaged;
  engine::Event<> onDeath;

  static void Describe(engine::Type<Character>& type);
  static engine::Instances<Character>& List() { return character_list; }

  /// A trained creature, with its record.
  static engine::Ref<Character> Create(engine::Ref<CharacterData> row, engine::Vec3 pos);
  static engine::Ref<Character> Create(engine::Ref<CharacterData> row, engine::Vec3 pos, engine::Quat rot);
  /// A creature to be placed. It has no record until its build is finished.
  static engine::Ref<Character> CreateBuildMode(engine::Ref<CharacterData> row, engine::Vec3 pos);
  /// Brings back a saved one. Nothing if the record is missing, is of another scene or names no row.
  static engine::Ref<Character> Spawn(const std::string& uid, engine::Ref<engine::SceneObject> parent = nullptr);

  /// Nothing for a creature that is not trained.
  std::shared_ptr<TrainedCharacterData> SaveData() const;
  /// Adds a trained record for it where it stands, and takes that record's uid.
  void AddTrainedRecord();
  bool IsCounted() const override { return !IsDead(); }
  /// Whether it can attack and is of another group than `other`.
  bool Frightens(const Destructible& other) const;

  void Kill();
  /// Back to life, standing still.
  void Reset();

  // Orders.

  void MoveTo(engine::Vec3 pos);
  /// Without a path and without steering round obstacles.
  void DirectMoveTo(engine::Vec3 pos);
  /// To the point one metre on in that direction.
  void DirectMoveToward(engine::Vec3 dir);
  void Follow(engine::Ref<engine::SceneObject> leader);
  void Escape(engine::Ref<engine::SceneObject> threat);
  void Attack(engine::Ref<Destructible> victim);
  void Attack(engine::Ref<PlayerCharacter> victim);
  void StartAttackStrike();
  /// Halts and forgets its targets.
  void Stop();
  /// Halts, but keeps its targets and goes on with a strike.
  void StopMove();
  void FaceTorward(engine::Vec3 pos);
  /// Turns at once.
  void FaceRandomHeading();
  /// Asks for a path to where it is going, unless it has just done so.
  void CalculateNavmesh();

  // Its state.

  bool IsMoving() const;
  /// It has an order to move, whether or not it gets anywhere.
  bool IsTryMoving() const { return is_moving; }
  engine::Vec3 GetMove() const { return moving; }
  engine::Vec3 GetFacing() const { return facing; }
  bool IsGrounded() const { return is_grounded; }
  bool IsFronted() const { return is_fronted_center || is_fronted_left || is_fronted_right; }
  bool IsFrontedLeft() const { return is_fronted_left; }
  bool IsFrontedRight() const { return is_fronted_right; }
  bool IsStuck() const { return is_stuck; }
  bool HasReachedMoveTarget() const { return HasReachedMoveTarget(ArrivalDistance()); }
  bool HasReachedMoveTarget(float distance) const { return engine::Distance(Position(), move_target) < distance; }

  bool HasTarget() const { return static_cast<bool>(target); }
  engine::Ref<engine::SceneObject> GetAttackTarget() const;
  bool HasAttackTarget() const;
  float GetAttackTargetHitRange() const;
  /// It has a victim within reach.
  bool IsAttacking() const;
  engine::Vec3 GetProjectileSpawnPos() const;

 private:
  /// How it makes for `move_target`.
  enum class Course { kSteered, kDirect, kFlight };

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDisabled() override;

  void MeasureBounds();
  void SetPose(engine::Vec3 pos, engine::Quat rot);
  bool IsBeingPlaced() const;
  void OnBuild();
  void OnRemove();
  void OnDamaged() { onDamaged.Invoke(); }
  void OnDeath();

  // character_movement.cpp
  float ArrivalDistance() const { return 2 * moving_threshold; }
  /// How near it goes to its victim.
  float HaltDistance() const;
  void SetOut(engine::Vec3 destination, engine::Ref<engine::SceneObject> new_target, Course course);
  void ClearTargets();
  void TrackTarget();
  void UpdateMoveTarget();
  void FollowPath();
  void FinishCalculateNavmesh(const NavMeshToolPath& path);
  engine::Vec3 FindAvoidMoveTarget() const;
  engine::Vec3 FindMoveDirection() const;
  bool Falls() const;
  bool FacesSteepSlope() const;
  void Turn();
  void DetectStuck();

  // character_probes.cpp
  void DetectGrounded();
  void DetectFronted();
  void SteerRoundObstacles();
  void ChooseAvoidSide();

  // character_attack.cpp
  void UpdateAttack();
  void ContinueStrike();
  void CloseIn();
  void DoAttackStrike();
  void Hit();

  engine::Ref<engine::RigidBody> rigid;
  std::vector<engine::Ref<engine::Collider>> colliders;
  engine::Vec3 bounds_extent;  ///< Half the size of its largest collider.
  engine::Vec3 bounds_center_offset;
  std::string current_scene;
  bool removed = false;  ///< Taken out of the world: its records are gone, and it writes none again.

  engine::Vec3 moving;  ///< The velocity.
  engine::Vec3 facing;
  engine::Ref<engine::SceneObject> target;  ///< What it follows, flees or attacks.
  engine::Vec3 move_target;
  engine::Vec3 move_target_avoid;  ///< The point steered at now.
  bool is_moving = false;
  bool is_escaping = false;
  bool direct_move = false;

  engine::Ref<Destructible> attack_target;
  engine::Ref<PlayerCharacter> attack_player;
  float attack_timer = 0;  ///< Seconds since a strike started or ended.
  bool is_attacking = false;
  bool attack_hit = false;  ///< The present strike has landed.

  engine::Vec3 move_average;  ///< Smoothed displacement of a physics step.
  engine::Vec3 prev_pos;
  float stuck_timer = 0;
  bool is_stuck = false;

  float ground_refesh_timer = 0;
  bool is_grounded = false;
  engine::Vec3 ground_normal = engine::kUp;
  bool is_fronted_center = false;
  bool is_fronted_left = false;
  bool is_fronted_right = false;
  float front_dist = 0;   ///< The mean distance of what the obstacle probe hit.
  float avoid_angle = 0;  ///< Degrees off the straight line.
  float avoid_side = 1;   ///< 1 passes obstacles on the right, -1 on the left.

  std::vector<engine::Vec3> nav_paths;
  engine::Vec3 path_destination;
  size_t path_index = 0;
  bool follow_path = false;
  float navmesh_timer = 0;  ///< Seconds since the last path was asked for.

  static inline engine::Instances<Character> character_list;
};

}  // namespace Thornvale
