#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tools/component_single_get.h"
#include "engine/core/layers.h"
#include "engine/scene/instances.h"

namespace engine {
class Animator;
class CapsuleCollider;
class RigidBody;
}  // namespace engine

namespace Thornvale {

class ActionSleep;
class Construction;
class Destructible;
class GroupData;
class InventoryData;
class ItemProvider;
class PlayerCharacterAnim;
class PlayerCharacterAttribute;
class PlayerCharacterClimb;
class PlayerCharacterCombat;
class PlayerCharacterCraft;
class PlayerCharacterData;
class PlayerCharacterInventory;
class PlayerCharacterJump;
class PlayerCharacterRide;
class PlayerCharacterSwim;
class Selectable;
struct NavMeshToolPath;

/// What a tap on an object does.
enum class PlayerInteractBehavior {
  MoveAndInteract = 0,  ///< Walks into its use range, then uses it.
  InteractOnly = 10,    ///< Uses it only if it is in range already.
};
ENGINE_ENUM(PlayerInteractBehavior, MoveAndInteract, InteractOnly);

/// The survival player: moves the body, turns input into walking, using and attacking, and is the hub through which
/// the player's other components reach each other.
class PlayerCharacter : public ComponentSingleGet<PlayerCharacter> {
 public:
  engine::Ref<Construction> m_点击设施;      ///< The facility that was tapped last.
  engine::Ref<Construction> m_最近睡眠的床;  ///< The bed that the player sleeps in.
  bool m_点击地板移动 = false;               ///< A tap on the floor walks there.
  int player_id = 0;
  bool move_enabled = true;         ///< Master switch for input and movement.
  float move_speed = 4;             ///< Metres a second, before bonuses.
  float move_accel = 8;             ///< Share of the gap to the wanted velocity that is closed in a second.
  float rotate_speed = 180;         ///< Degrees a second.
  float fall_speed = 20;            ///< Metres a second, at most.
  float fall_gravity = 40;          ///< Metres a second squared.
  float slope_angle_max = 45;       ///< Degrees; anything steeper is no ground.
  float moving_threshold = 0.15F;   ///< Share of the move speed; twice this, in metres, ends a plain walk.
  float ground_detect_dist = 0.1F;  ///< Metres below the capsule.
  engine::LayerMask ground_layer = engine::kAllLayers;
  bool use_navmesh = false;
  PlayerInteractBehavior interact_type = PlayerInteractBehavior::MoveAndInteract;
  float interact_range = 0;   ///< Metres added to every use and build range.
  float interact_offset = 0;  ///< Metres from the player to the interaction centre.
  bool action_ui = false;     ///< Timed actions show a progress bar.
  bool is_sleep = false;
  engine::Event<const std::string&, float> onTriggerAnim;  ///< The animation's name and its seconds.

  // The siblings. Jump, swim, climb and ride may be missing.
  engine::Ref<PlayerCharacterAttribute> character_attr;
  engine::Ref<PlayerCharacterCombat> character_combat;
  engine::Ref<PlayerCharacterCraft> character_craft;
  engine::Ref<PlayerCharacterInventory> character_inventory;
  engine::Ref<PlayerCharacterJump> character_jump;
  engine::Ref<PlayerCharacterSwim> character_swim;
  engine::Ref<PlayerCharacterClimb> character_climb;
  engine::Ref<PlayerCharacterRide> character_ride;
  engine::Ref<PlayerCharacterAnim> character_anim;

  /// Said on falling asleep.
  static constexpr char kAsleepMessage[] = "睡着了，走动一下就会醒来。";

  static void Describe(engine::Type<PlayerCharacter>& type);

  static engine::Ref<PlayerCharacter> Get(int player_id = 0);
  /// The player with the lowest id.
  static engine::Ref<PlayerCharacter> GetFirst() { return player_first; }
  static const std::vector<engine::Ref<PlayerCharacter>>& GetAll() { return players_list.All(); }
  static engine::Ref<PlayerCharacter> GetNearest(engine::Vec3 pos, float range);

  engine::Ref<PlayerCharacterCombat> Combat() const { return character_combat; }
  engine::Ref<PlayerCharacterAttribute> Attributes() const { return character_attr; }
  engine::Ref<PlayerCharacterCraft> Crafting() const { return character_craft; }
  engine::Ref<PlayerCharacterInventory> Inventory() const { return character_inventory; }
  engine::Ref<PlayerCharacterJump> Jumping() const { return character_jump; }
  engine::Ref<PlayerCharacterSwim> Swimming() const { return character_swim; }
  engine::Ref<PlayerCharacterClimb> Climbing() const { return character_climb; }
  engine::Ref<PlayerCharacterRide> Riding() const { return character_ride; }
  engine::Ref<PlayerCharacterAnim> Animation() const { return character_anim; }

  std::shared_ptr<PlayerCharacterData> SaveData() const;
  std::shared_ptr<PlayerCharacterData> Data() const { return SaveData(); }
  std::shared_ptr<PlayerCharacterData> SData() const { return SaveData(); }
  std::shared_ptr<Thornvale::InventoryData> InventoryData() const;
  std::shared_ptr<Thornvale::InventoryData> EquipData() const;

  // Where the player is and what state it is in.

  /// While riding, the mount's.
  engine::Vec3 GetPosition() const;
  engine::Vec3 GetInteractCenter() const;
  engine::Vec3 GetColliderCenter() const;
  float GetColliderRadius() const;
  /// Half the capsule's height, plus the reach of the ground probe.
  float GetColliderHeightRadius() const;
  engine::Vec3 GetMove() const { return move; }
  engine::Vec3 GetFacing() const { return facing; }
  float GetMoveSpeed() const;
  /// The velocity as a share of the move speed, at most 1 long.
  engine::Vec3 GetMoveNormalized() const;
  bool IsMoving() const;
  bool IsGrounded() const { return is_grounded; }
  bool IsMovementEnabled() const;
  bool IsControlsEnabled() const;
  bool IsDead() const;
  bool IsRiding() const;
  bool IsSwimming() const;
  bool IsClimbing() const;
  bool IsJumping() const;
  bool IsAutoMove() const { return auto_move; }
  bool IsBusy() const { return is_busy; }
  bool IsSleeping() const { return is_sleep; }
  bool IsFishing() const { return is_fishing; }
  /// Whether the nearest object of the group is within its use range.
  bool IsNearGroup(engine::Ref<GroupData> group) const;

  engine::Vec3 GetAutoMoveTarget() const { return auto_move_pos; }
  engine::Ref<Selectable> GetAutoSelectTarget() const { return auto_move_target; }
  engine::Ref<Destructible> GetAutoAttackTarget() const { return auto_move_attack; }
  std::shared_ptr<Thornvale::InventoryData> GetAutoDropInventory() const { return auto_move_drop_inventory; }
  engine::Ref<ActionSleep> GetSleepTarget() const { return sleep_target; }
  /// The object that the walk follows when it moves, or nothing.
  engine::Ref<engine::SceneObject> GetAutoTarget() const;

  // Moving.

  /// Starts a walk, unless the interface forbids moving.
  void MoveTo(engine::Vec3 pos);
  /// Redirects the walk straight at a new point.
  void UpdateMoveTo(engine::Vec3 pos);
  /// Ends the walk and forgets its targets.
  void StopAutoMove();
  /// Also stops the body at once.
  void StopMove();
  /// Ends the walk but keeps its targets.
  void PauseAutoMove() { auto_move = false; }
  void ResumeAutoMove();
  void SetFallVect(engine::Vec3 fall) { fall_vect = fall; }
  void FaceTorward(engine::Vec3 pos);
  /// Turns the way the camera looks.
  void FaceFront();
  void EnableControls() { controls_enabled = true; }
  void DisableControls();
  void EnableMovement() { movement_enabled = true; }
  void DisableMovement();
  void EnableCollider();
  void DisableCollider();
  void Kill();
  /// Clears whatever this player has selected in the interface, which also ends build mode.
  void CancelSelection();

  // Using and attacking.

  void InteractWithNearest();
  void Interact(engine::Ref<Selectable> selectable);
  void Interact(engine::Ref<Selectable> selectable, engine::Vec3 pos);
  /// Walks to the object and uses it on arrival, or at once when it is within reach already.
  void InteractMove(engine::Ref<Selectable> selectable, engine::Vec3 pos);
  /// Uses the object if it is in range.
  void InteractDirect(engine::Ref<Selectable> selectable, engine::Vec3 pos);
  void Attack();
  void Attack(engine::Ref<Destructible> target);
  void AttackFront();
  void AttackNearest();
  /// Walks to the target and keeps attacking it.
  void AttackMove(engine::Ref<Destructible> target);
  /// Keeps attacking the target whenever it is in reach, without walking.
  void AttackTarget(engine::Ref<Destructible> target);
  /// One attack, if the target is in reach.
  void AttackDirect(engine::Ref<Destructible> target);

  // Timed states.

  void TriggerAnim(const std::string& anim, engine::Vec3 face_at, float duration = 0);
  /// Holds the player for `duration` seconds and then calls back. Does nothing while busy already.
  void TriggerBusy(float duration, std::function<void()> callback = {});
  /// The same with a progress bar; moving or tapping cancels it, and the callback then never runs.
  void TriggerProgressBusy(float duration, std::function<void()> callback = {});
  /// Busy with no end of its own, and not to be cancelled.
  void SetBusy(bool busy);
  void CancelBusy();
  /// Sleeps in `bed`, or without one in the facility that was tapped last, and says how to wake.
  void Sleep(engine::Ref<ActionSleep> action, engine::Ref<Construction> bed = nullptr);
  void StopSleep();
  void FishItem(engine::Ref<ItemProvider> source, int quantity, float duration);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroyed() override;
  void OnPause(bool paused);

  // player_character_input.cpp
  void UpdateControls();
  void HandleActionPresses();
  bool IsReadyToBuild() const;
  void OnClick(engine::Vec3 pos);
  void OnClickObject(engine::Ref<Selectable> selectable, engine::Vec3 pos);
  void OnClickFloor(engine::Vec3 pos);
  void OnMouseRelease(engine::Vec3 pos);

  // player_character_movement.cpp
  void AimWalk(engine::Vec3 pos);
  void StartWalk(engine::Vec3 pos);
  void UpdateAutoMoveTarget();
  void CalculateNavmesh();
  void FinishCalculateNavmesh(const NavMeshToolPath& path);
  void DetectGrounded();
  engine::Vec3 FindMovementDirection();
  engine::Vec3 WalkVelocity() const;
  engine::Vec3 WithGravity(engine::Vec3 velocity);
  void Turn();
  void GiveUpIfStuck();

  // player_character_interaction.cpp
  void UpdateEndAutoMove();
  /// Ends the walk and uses its target when the interaction centre is within the target's use range.
  void UseTargetInReach();
  void UpdateEndActions();

  // player_character_busy.cpp
  void StartBusy(float duration, std::function<void()> callback, bool cancellable);
  void ShowProgress(float duration);
  void LayCopyInBed();
  void ShowModel(bool shown);
  engine::Routine FishRoutine(engine::Ref<ItemProvider> source, int quantity, float duration);

  static inline engine::Ref<PlayerCharacter> player_first;
  static inline engine::Instances<PlayerCharacter> players_list;

  engine::Ref<engine::RigidBody> rigid;
  engine::Ref<engine::CapsuleCollider> collide;
  engine::Vec3 move;  ///< The velocity.
  engine::Vec3 facing;
  engine::Vec3 move_average;  ///< Smoothed displacement of a physics step.
  engine::Vec3 prev_pos;
  engine::Vec3 fall_vect;
  engine::Vec3 ground_normal = engine::kUp;
  engine::Vec3 controls_move;  ///< The movement input, in world space.
  bool controls_enabled = true;
  bool movement_enabled = true;
  bool is_grounded = false;

  bool auto_move = false;           ///< Walking by itself.
  engine::Vec3 auto_move_pos;       ///< The destination.
  engine::Vec3 auto_move_pos_next;  ///< The point steered at now.
  engine::Ref<Selectable> auto_move_target;
  engine::Ref<Destructible> auto_move_attack;
  int auto_move_drop = -1;  ///< The slot to drop on arrival.
  std::shared_ptr<Thornvale::InventoryData> auto_move_drop_inventory;
  float auto_move_timer = 0;  ///< Seconds since the walk began.
  std::vector<engine::Vec3> nav_paths;
  size_t path_index = 0;
  bool path_found = false;

  bool is_busy = false;
  bool can_cancel_action = false;
  bool is_fishing = false;
  engine::RoutineHandle action_routine;
  engine::Ref<engine::SceneObject> action_progress;
  engine::Ref<ActionSleep> sleep_target;
  bool sleeps_in_bed = false;                   ///< So that a bed that rots or breaks under the sleeper wakes them.
  engine::Ref<engine::Animator> animatorSleep;  ///< Of the copy that lies in the bed.
};

}  // namespace Thornvale
