#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/scene/component.h"
#include "scenes/enemies/body/character_ik.h"
#include "scenes/enemies/body/footsteps.h"
#include "scenes/enemies/body/hit.h"
#include "scenes/enemies/body/motor_listeners.h"
#include "scenes/enemies/body/motor_settings.h"
#include "scenes/enemies/cover/cover_aim_state.h"
#include "scenes/enemies/cover/cover_search.h"
#include "scenes/enemies/listeners.h"
#include "scenes/enemies/weapons/weapon_description.h"

namespace engine {
class Animator;
class CapsuleCollider;
class RigidBody;
}  // namespace engine
class NPC;

namespace Mirelock {

class Actor;
class Grenade;

enum class WeaponEquipState { unequipped = 0, equipping = 1, equipped = 2, unequipping = 3 };

/// The hand that deals a blow.
enum class Limb { RightHand = 0, LeftHand = 1 };
ENGINE_ENUM(Limb, RightHand, LeftHand);

/// An enemy's body. It turns the mind's wishes into animation, movement and the use of weapons.
///
/// Most inputs are wishes for the current frame: the motor acts on them in its late hook and then forgets them, so the
/// mind repeats them for as long as it means them. The motor does not time its animations; the hooks on the animator's
/// states (animation_hooks.h) tell it how far they are. Each topic has its own source file, motor_*.cpp.
class CharacterMotor : public engine::Component {
 public:
  enum class WalkMode { none = 0, walk = 1, run = 2, sprint = 3 };

  static constexpr float MinSlope = 0;

  engine::Ref<NPC> nPC;
  bool IsAlive = true;
  float Speed = 1;  ///< Factor on the animations, and through them on movement.
  float MoveMultiplier = 1;
  bool CanRun = true;
  bool CanSprint = true;
  float GroundThreshold = 0.3F;  ///< Ground within this distance below the feet carries the body.
  float FallThreshold = 2;       ///< A drop deeper than this is a fall.
  float ObstacleDistance = 0.05F;
  float Gravity = 10;
  float RecoilRecovery = 17;       ///< Degrees a second.
  bool IsFiringFromCamera = true;  ///< Shots are traced from the shoulder rather than from the muzzle.
  float ZoomErrorMultiplier = 0.75F;
  float CrouchHeight = 1.5F;
  float AccelerationDamp = 1;
  float DeccelerationDamp = 3;
  float MaxSlope = 60;
  float DamageMultiplier = 1;  ///< For its guns.
  bool IsEquipped = true;      ///< Whether `Weapon` should be in hand.
  WeaponDescription Weapon;    ///< The weapon that the body should hold.
  std::vector<WeaponDescription> Weapons;
  GrenadeSettings Grenade;
  IKSettings IK;
  Mirelock::CoverSettings CoverSettings;
  Mirelock::ClimbSettings ClimbSettings;
  Mirelock::ClimbSettings VaultSettings{1.5F, 1.3F, 1.4F, 0, 0, 1, 0.1F, 0.7F};
  Mirelock::JumpSettings JumpSettings;
  Mirelock::RollSettings RollSettings;
  Mirelock::AimSettings AimSettings;
  Mirelock::TurnSettings TurnSettings;
  Mirelock::ShoulderSettings ShoulderSettings;
  Mirelock::HitResponseSettings HitResponseSettings;

  engine::Event<float> StandingHeightChanged, CurrentHeightChanged;
  engine::Event<> WeaponChangeStarted, WeaponChanged, FireStarted, FireStopped;
  engine::Event<> ReloadStarted, FullyLoaded, BulletLoaded, Pumped;
  engine::Event<const Hit&> SuccessfullyHit;
  engine::Event<engine::Ref<Mirelock::Cover>> EnteredCover;
  engine::Event<> ExitedCover, Resurrected, Died, UsedTool, UsedToolAlternate, Jumped, Stepped, Landed;
  engine::Event<> Zoomed, Unzoomed, Scoped, Unscoped;

  /// Kept by the animation hooks: a state of that kind is playing.
  bool internalIsWalkingAnimation = false;
  bool internalIsCoverAnimation = false;
  bool internalIsGrenadeAnimation = false;
  bool internalIsToolAnimation = false;

  static void Describe(engine::Type<CharacterMotor>& type);

  /// The motor that the animator belongs to. Throws when there is none.
  static CharacterMotor& Of(const engine::Animator& animator);

  // Life and processes (character_motor.cpp)

  void Die();
  void Resurrect();
  /// Plays the animation that ends in `Resurrect`.
  void InputResurrect();
  void InputProcess(const CharacterProcess& process);
  void InputProcessEnd() { _isInProcess = false; }
  void OnCustomAction(const std::string& name) { _customAction = name; }
  void OnFinishCustomAction() { _customAction.clear(); }
  bool IsInProcess() const { return _isInProcess; }
  bool IsPerformingCustomAction() const { return !_customAction.empty(); }

  // Moving (motor_walking.cpp, motor_locomotion.cpp)

  void InputMovement(const CharacterMovement& movement);
  void InputMoveForward(float strength = 1) { MoveAtAngle(0, strength); }
  void InputMoveBack(float strength = 1) { MoveAtAngle(180, strength); }
  void InputMoveLeft(float strength = 1) { MoveAtAngle(-90, strength); }
  void InputMoveRight(float strength = 1) { MoveAtAngle(90, strength); }
  void InputCrouch() { _wishes.crouch = true; }
  /// Where the body faces, until it is set again.
  void SetBodyTarget(engine::Vec3 point, float turnSpeed = 8);
  void InputPossibleImmediateTurn(bool value = true) { _wishes.immediateTurn = value; }
  void InputSmoothRotation() { _wishes.smoothRotation = true; }

  /// Whether a ray from `height` (a share of the capsule's) meets nothing for `distance` beyond the capsule.
  bool IsFree(engine::Vec3 direction, float distance, float height, bool coverMeansFree, bool actorMeansFree) const;
  bool IsFreeToMove(engine::Vec3 direction) const;
  bool IsFreeToMove(engine::Vec3 direction, float distance, float height) const;

  bool IsMoving() const { return _isMoving; }
  bool IsSprinting() const { return _useSprintingAnimation && _isMoving; }
  bool IsCrouching() const { return _isCrouching; }
  /// Crouching, or down behind a low cover.
  bool IsLow() const;
  engine::Vec3 MovementDirection() const { return _currentMovement.Direction; }
  engine::Vec3 BodyLookTarget() const { return _currentBodyTarget; }
  /// The head's place, free of the animation's sway.
  engine::Vec3 VirtualHead() const;
  float Yaw() const;

  // Ground, rolls, jumps and climbs (motor_ground.cpp, motor_acrobatics.cpp)

  void InputRoll(float angle);
  void InputEndRoll() { _isRolling = _isIntendingToRoll = false; }
  void InputJump(float angle, float forwardMultiplier = 1);
  void InputEndJump() { _isJumping = false; }
  void InputClimbOrVault(engine::Ref<Mirelock::Cover> cover);
  void InputClimbStart() { _isClimbing = true; }
  void InputMidClimb(float normalizedTime) { _normalizedClimbTime = normalizedTime; }
  void InputEndClimb() { _isClimbing = false; }

  bool IsGrounded() const { return _isGrounded; }
  bool IsFalling() const { return _isFalling; }
  bool IsRolling() const { return _isRolling; }
  bool IsJumping() const { return _isJumping; }
  bool IsClimbing() const { return _isClimbing; }
  /// Seconds on the ground, up to 1.
  float GroundTime() const { return _groundTimer; }
  float StandingHeight() const { return _defaultCapsuleHeight; }
  float CurrentHeight() const;

  // Cover (motor_cover.cpp, motor_peeking.cpp)

  void InputTakeCover() { _wishes.takeCover = true; }
  void InputImmediateCoverSearch() { _wishes.immediateCoverSearch = true; }
  void InputLeaveCover();
  void InputStandLeft();
  void InputStandRight();
  void InputCrouchNearCover() { _wishes.crouchNearCovers = true; }
  void StopAimingWhenEnteringCover() { _wishes.stopAimingWhenEnteringCover = true; }
  void InputMidCoverOffset(float normalizedTime);

  bool IsInCover() const { return _cover.In(); }
  bool IsInTallCover() const { return _cover.In() && _cover.IsTall(); }
  bool IsInLowCover() const { return _cover.In() && !_cover.IsTall(); }
  engine::Ref<Mirelock::Cover> Cover() const { return _cover.Main; }
  /// The cover that `InputTakeCover` would take.
  engine::Ref<Mirelock::Cover> PotentialCover() const { return _potentialCover; }
  /// -1 standing at the left side, 1 at the right.
  int CoverDirection() const { return _cover.Direction; }
  bool IsStandingLeftInCover() const { return _cover.In() && _cover.IsStandingLeft(); }
  bool IsNearLeftCorner() const { return IsNearCorner(kLeftSide); }
  bool IsNearRightCorner() const { return IsNearCorner(kRightSide); }
  bool IsByAnOpenLeftCorner() const { return IsByAnOpenCorner(kLeftSide); }
  bool IsByAnOpenRightCorner() const { return IsByAnOpenCorner(kRightSide); }
  bool IsAimingThroughCoverPlane() const { return _isAimingThroughCoverPlane; }
  bool IsMovingToCoverOffset() const { return _sideOffset.IsChanging() || _backOffset.IsChanging(); }
  /// The low cover's place that the body holds, or the one that `InputCrouchNearCover` found.
  std::optional<engine::Vec3> CrouchCoverPosition() const { return _crouchCoverPosition; }

  // Holding weapons and tools (motor_equipment.cpp)

  void InputGrabWeapon();
  void InputFinishEquip();
  void InputUnequip();
  void InputUseTool() { UseTool(false); }
  void InputUseToolAlternate() { UseTool(true); }
  void InputUseWeapon();
  void InputArmLift() { _wishes.armLift = true; }
  void InputMirror() { _wishes.mirror = true; }

  Mirelock::WeaponEquipState WeaponEquipState() const { return _weaponEquipState; }
  /// What the hands hold.
  const WeaponDescription& EquippedWeapon() const { return _equippedWeapon; }
  /// What the hands hold or, while empty, are about to.
  const WeaponDescription& ActiveWeapon() const;
  /// Whether the weapon is in hand and nothing else occupies the body.
  bool IsInAimableState() const;
  bool IsAimingTool() const { return _isUsingWeapon; }

  // Aiming and firing (motor_shooting.cpp)

  /// Where weapons point, until it is set again.
  void SetAimTarget(engine::Vec3 point);
  void InputAim() { _wishes.aim = true; }
  void InputImmediateAim() { _wishes.aim = _wishes.immediateAim = true; }
  void InputAimWhenLeavingCover() { _wishes.aimWhenLeavingCover = true; }
  void InputZoom() { _wishes.zoom = true; }
  void InputScope() { _wishes.zoom = _wishes.scope = true; }
  /// Without a gun, a melee attack.
  void InputFire();
  /// Holds fire while a character of that side is in the way.
  void InputFireOnCondition(int side);
  /// The layers that `AskForTarget` looks in, for this frame.
  void InputLayer(engine::LayerMask mask) { _wishes.targetLayers = mask; }
  /// The character that was in the sights when last asked for; it is looked up again in this frame.
  engine::Ref<engine::SceneObject> AskForTarget();
  void InputRecoil(float vertical, float horizontal);
  void KeepAiming();
  void NotifyStartGunFire();
  void NotifyStopGunFire();

  bool IsAiming() const { return IsAimingGun() || IsAimingTool() || _isThrowing; }
  bool IsAimingGun() const;
  bool IsGunReady() const;
  engine::Vec3 AimTarget() const { return _aimTarget; }
  /// The point from which the body aims.
  engine::Vec3 GunOrigin() const;
  /// From there to the aim target, knocked aside by the recoil.
  engine::Vec3 GunDirection() const;
  /// Degrees of spread that the gait adds.
  float MovementError() const;

  // Reloading (motor_reloading.cpp)

  void InputReload();
  void InputPump(float delay = 0);
  void InputEndMagazineLoad();
  void InputEndBulletLoad();
  void InputEndPump();

  bool IsReloading() const { return _isLoadingMagazine || _isLoadingBullet; }
  bool IsPumping() const { return _isPumping; }

  // Melee (motor_melee.cpp). An `id` is that of the animator state which plays the swing.

  void InputMelee();
  void InputMelee(engine::Vec3 target);
  void InputCombo(engine::Vec3 target);
  void InputMeleeTarget(engine::Vec3 target) { _meleeTarget = target; }
  void InputBlock() { _wishes.block = true; }
  /// Degrees by which swings are aimed down, until it is set again.
  void InputVerticalMeleeAngle(float angle) { _verticalMeleeAngle = angle; }

  void InputMeleeAttackStart(int id);
  void InputMeleeComboStart(int id);
  void InputMeleeComboCheck() { _wishes.comboCheck = true; }
  void InputBeginMeleeScan(int id, Limb limb);
  void InputEndMeleeScan(int id, Limb limb);
  void InputMeleeMoment(int id, Limb limb);
  void InputMeleeAttackEnd();
  void StopMeleeRootMotion() { _useMeleeRootMotion = false; }

  /// Clip events that repeat the swing's last contact on the player with `factor` times its damage.
  void f_连击(float factor) { DealComboDamage(factor); }  ///< Combo strike.
  void f_重击(float factor) { DealComboDamage(factor); }  ///< Heavy strike.
  void f_横斩(float factor) { DealComboDamage(factor); }  ///< Sweeping cut.
  void f_跳斩(float factor) { DealComboDamage(factor); }  ///< Leaping cut.

  bool IsPerformingMelee() const { return _isPerformingMelee; }
  bool IsPerformingMelee(int id) const { return _isPerformingMelee && _meleeId == id; }
  bool IsMeleeReady() const;
  bool IsBlocking() const;

  // Grenades (motor_grenades.cpp). Without a `grenade` template, those of the settings are used.

  void InputTakeGrenade(engine::Ref<engine::SceneObject> grenade = nullptr);
  void InputCancelGrenade() { _isGrenadeTakenOut = false; }
  void InputThrowGrenade(engine::Vec3 target, engine::Ref<engine::SceneObject> grenade = nullptr);
  /// Along a path of `GrenadePath`, whose points lie `step` seconds apart.
  void InputThrowGrenade(std::span<const engine::Vec3> path, float step,
                         engine::Ref<engine::SceneObject> grenade = nullptr);
  void InputThrowGrenade(engine::Vec3 origin, engine::Vec3 velocity,
                         engine::Ref<engine::SceneObject> grenade = nullptr);
  void InputThrow();

  /// The grenade that would be thrown; empty when the body has none.
  engine::Ref<Mirelock::Grenade> PotentialGrenade() const;
  /// Fills `path` with the best throw at the target, and answers how many points it has: 0 without a grenade.
  int CalculateGrenadePath(engine::Vec3 target, std::span<engine::Vec3> path,
                           engine::Ref<engine::SceneObject> grenade = nullptr) const;
  bool IsThrowingGrenade() const { return _isThrowing; }
  bool HasGrenadeInHand() const { return _isGrenadeTakenOut || _isThrowing; }

  // Taking hits (motor_hits.cpp)

  void OnHit(Hit hit);
  /// Told by the motor that this one has hit.
  void NotifySuccessfulHit(const Hit& hit);
  void InputGetHit() { _isGettingHit = true; }
  void InputEndGetHit() { _isGettingHit = false; }
  /// Ends a stagger; when that is animated, there is no new one for `time` seconds.
  void CancelGetHit(float time, bool triggerAnimation);
  /// The same, but there is no new one for `time` seconds in any case.
  void CancelAndPreventGetHit(float time, bool triggerAnimation);

  bool IsGettingHit() const { return _isGettingHit; }

 private:
  /// What the mind wants in this frame.
  struct Wishes {
    bool aim = false;
    bool immediateAim = false;
    bool aimWhenLeavingCover = false;
    bool fire = false;
    std::optional<int> sparedSide;
    bool zoom = false;
    bool scope = false;
    bool target = false;
    std::optional<engine::LayerMask> targetLayers;
    bool crouch = false;
    bool crouchNearCovers = false;
    bool takeCover = false;
    bool immediateCoverSearch = false;
    bool stopAimingWhenEnteringCover = false;
    bool faceDirection = false;
    bool immediateTurn = false;
    bool smoothRotation = false;
    bool mirror = false;
    bool armLift = false;
    bool jump = false;
    engine::Ref<Mirelock::Cover> climb;
    bool hit = false;
    bool combo = false;
    bool comboCheck = false;
    bool block = false;
  };

  /// The family of upper-body poses, as the animator's "BodyValue" numbers them.
  enum class BodyKind { kEmpty, kPistol, kLongGun, kShield, kFist, kMachete };
  struct WeaponPose {
    BodyKind kind = BodyKind::kEmpty;
    float variant = 0;
  };

  /// The animation of a step out of cover, or back in.
  struct CoverStep {
    engine::Name trigger;
    int direction = 1;
    bool allowsAiming = true;
  };
  using WantedOffset = std::optional<engine::Vec3>;

  void OnCreated() override;
  void OnEnabled() override;
  void OnLateFrame() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  // character_motor.cpp
  void CollectListeners();
  void UpdateRegistration();
  void UpdateAlive();
  void UpdateDead();
  void UpdateTimers();
  void UpdateCommon();
  void EndFrame();

  // motor_walking.cpp
  void MoveAtAngle(float angle, float strength);
  void HoldOrClearMovement();
  void UpdateWalk();
  void BlendInMovingAway();
  void PassOntoNeighbour(float angle);
  bool WalksOutOfCover(float angle) const;
  void StartMovingAway();
  bool WalkAlongCover(float angle);
  void SetWalkMode(WalkMode mode);

  // motor_locomotion.cpp
  void UpdateBodyAngles();
  float WantedYaw() const;
  void UpdateRemainingTurn();
  void MoveAndRotate();
  /// Keeps a swing's lunge from carrying the body into what it strikes at.
  engine::Vec3 StopShortOfMeleeTarget(engine::Vec3 velocity) const;
  void MoveWhileRolling(engine::Vec3 animated);
  void MoveOnGround(engine::Vec3 animated);
  bool TurnsImmediately() const;
  float GroundTurnSpeed() const;
  void Turn(float speed);
  void TurnBy(float degrees);
  void TurnWithAnimation();

  // motor_ground.cpp
  void updateGround();
  void ApplyGravity();
  void UpdateVertical();
  bool HasGroundWithin(float depth) const;
  void SlideOffEdge();
  void applyVelocityToTheGround(engine::Vec3 velocity);
  float TargetCapsuleHeight() const;
  void updateCapsule();
  void updateFeet();

  // motor_acrobatics.cpp
  void updateRolling();
  void UpdateJump();
  void StartClimb(Mirelock::Cover& cover);
  void UpdateClimb();
  const Mirelock::ClimbSettings& CurrentClimbSettings() const { return _isVaulting ? VaultSettings : ClimbSettings; }

  // motor_cover.cpp
  void UpdateCoverWhenDue();
  void updateCover(bool isForcedToMaintain);
  void TakeWishedCover(engine::Vec3 position);
  void WalkIntoCover(engine::Vec3 position);
  void SettleIntoCover(bool wasKept, engine::Vec3 position);
  void NotifyCoverChange();
  engine::Vec3 StandingPoint() const;
  void stickToCover();
  void FollowAimInCover(float angle);
  void AvoidSweepingThroughCover();
  void TurnRoundInCover(bool followsAim);
  bool IsNearCorner(int side) const;
  bool IsByAnOpenCorner(int side) const;
  bool IsWithinReach(engine::Ref<Mirelock::Cover> neighbour) const;
  bool IsStandingInTallCover() const { return IsInTallCover() && !_isCrouching; }

  // motor_peeking.cpp
  void updateCoverPlane();
  bool AimRunsIntoGeometry() const;
  bool TestLowCoverPlane(bool wasAimingThrough);
  void KeepRecordedPlane(bool isSteep);
  WantedOffset WantedSideOffset() const;
  void StepOutOfTallCover();
  void setCoverOffsets(WantedOffset side, WantedOffset back);
  std::optional<CoverStep> ChooseBackStep(bool wantsSide, bool wantsBack) const;
  std::optional<CoverStep> ChooseSideStep(bool wantsSide) const;
  void ClearCoverOffsets();
  float WantedLean() const;

  // motor_equipment.cpp
  void EquipAtOnce();
  bool CanChangeWeapon() const;
  void UpdateEquipment();
  void UpdateMirror();
  void SetMirrored(bool mirrored);
  void UseTool(bool isAlternate);
  bool IsBusyWithGrenade() const { return HasGrenadeInHand() || internalIsGrenadeAnimation; }
  WeaponPose CurrentPose() const;

  // motor_shooting.cpp
  void ApplyWeaponAimingMode();
  void UpdateWeaponBlocked();
  void PrepareGun();
  bool IsGunAsked() const;
  void UpdateZoom();
  void UpdateFiring();
  void PullTrigger(BaseGun& gun);
  bool IsGunRaised() const;
  void AimAndRunGun();
  void RecoverFromRecoil();

  // motor_reloading.cpp
  bool IsWorkingTheGun() const { return IsReloading() || _isPumping || _postPumpDelay > 0; }
  void StartReload(BaseGun& gun);
  void StartBulletLoad(BaseGun& gun);
  void InterruptBulletLoad();
  void UpdatePendingPump();
  void StartPump();
  void FinishPump();

  // motor_melee.cpp
  void UpdateMelee();
  void TriggerSwing(engine::Name trigger, engine::Name other);
  void InterruptMelee();
  void DealComboDamage(float factor);

  // motor_grenades.cpp
  void RebuildHeldGrenades(engine::Ref<engine::SceneObject> grenade);
  void UpdateGrenade();
  void ReleaseGrenade(bool isPushed);

  // motor_hits.cpp
  bool TryBlock(const Hit& hit);
  bool TryStagger(const Hit& hit);

  // motor_animator.cpp
  void UpdateAnimator();
  void AnimateMovement();
  void AnimateWeapon(bool atOnce);
  void AnimateCover(bool atOnce);

  engine::Ref<engine::CapsuleCollider> _capsule;
  engine::Ref<engine::RigidBody> _body;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Actor> _actor;
  CharacterIK _ik;
  Footsteps _feet;
  Wishes _wishes;

  Listeners<ICharacterPhysicsListener> _physicsListeners;
  Listeners<ICharacterWeaponChangeListener> _weaponChangeListeners;
  Listeners<ICharacterZoomListener> _zoomListeners;
  Listeners<ICharacterGunListener> _gunListeners;
  Listeners<ICharacterSuccessfulHitListener> _successfulHitListeners;
  Listeners<ICharacterToolListener> _toolListeners;
  Listeners<ICharacterHeightListener> _heightListeners;
  Listeners<ICharacterWalkListener> _walkListeners;
  Listeners<ICharacterCoverListener> _coverListeners;
  Listeners<ICharacterHealthListener> _healthListeners;

  // Life and processes
  bool _wasAlive = true;
  bool _isRegistered = false;
  bool _isResurrecting = false;
  bool _isInProcess = false;
  CharacterProcess _process;
  std::string _customAction;

  // Walking
  CharacterMovement _inputMovement;
  CharacterMovement _currentMovement;
  bool _wasCountingInputMovement = false;  ///< A wish is being held for its `MinDuration`.
  float _inputMovementTimer = 0;
  float _maxInputMovementHold = 0;
  engine::Vec3 _localMovement;  ///< Smoothed, relative to the body's facing.
  float _movementInput = 0;     ///< Its strength, in 0..1.
  bool _isMoving = false;
  bool _isCrouching = false;
  bool _useSprintingAnimation = false;
  float _sprintAnimationOffDelay = 0;
  WalkMode _lastWalkMode = WalkMode::none;

  // Turning
  std::optional<engine::Vec3> _bodyTarget;
  engine::Vec3 _currentBodyTarget;
  float _bodyTurnSpeed = 8;
  float _horizontalAngle = 0;      ///< Yaw from the head to the body target.
  float _verticalAngle = 0;        ///< Its pitch; positive downwards.
  float _horizontalAngleDiff = 0;  ///< Yaw still to turn.
  float _turnStep = 0;             ///< Yaw turned in this frame.

  // Ground
  bool _isGrounded = true;
  bool _isFalling = false;
  bool _isOnSlope = false;
  engine::Vec3 _groundNormal = engine::kUp;
  float _slope = 0;
  float _groundGap = 0;  ///< Metres that the body has yet to sink.
  float _groundTimer = 0;
  float _nogroundTimer = 0;
  float _ignoreFallTimer = 0;
  float _defaultCapsuleHeight = 0;
  float _defaultCapsuleCenter = 0;
  bool _hasToldStandingHeight = false;

  // Rolls, jumps and climbs
  bool _isRolling = false;
  bool _isIntendingToRoll = false;
  float _rollAngle = 0;
  bool _isJumping = false;
  bool _isIntendingToJump = false;
  float _jumpAngle = 0;
  float _jumpForwardMultiplier = 0;
  float _jumpTimer = 1;  ///< Seconds since the last jump.
  float _nextJumpTimer = 0;
  bool _isClimbing = false;
  bool _isVaulting = false;
  float _normalizedClimbTime = 0;
  engine::Vec3 _climbDirection;

  // Cover
  CoverState _cover;
  CoverSearch _coverSearch;
  engine::Ref<Mirelock::Cover> _potentialCover;
  engine::Ref<Mirelock::Cover> _lastNotifiedCover;
  std::optional<engine::Vec3> _crouchCoverPosition;
  engine::Vec3 _lastCoverCheckPosition;
  float _coverUpdateTimer = 0;
  float _directionChangeDelay = 0;
  bool _needsCoverUpdateAfterTurn = false;
  bool _needToEnterCoverByWalkingToIt = false;
  bool _isMovingAwayFromCover = false;
  engine::Vec3 _awayDirection;
  engine::Vec3 _awayStart;

  // Peeking
  CoverAimState _coverAim;
  bool _isAimingThroughCoverPlane = false;
  std::optional<float> _coverPlaneAngle;  ///< The yaw at which the aim last ran into the cover.
  CoverOffset _sideOffset;
  CoverOffset _backOffset;
  engine::Vec3 _coverOffset;  ///< From the standing point to the body.
  engine::Vec3 _initialOffsetPosition;
  bool _canAimInThisOffsetAnimationOrIsAtTheEndOfIt = true;

  // Equipment
  WeaponDescription _equippedWeapon;
  Mirelock::WeaponEquipState _weaponEquipState = Mirelock::WeaponEquipState::unequipped;
  bool _isUnequippedButGoingToGrab = false;
  float _weaponGrabTimer = 0;
  bool _isMirrored = false;
  bool _isUsingWeapon = false;
  bool _isAlternateUse = false;

  // Shooting
  engine::Vec3 _aimTarget;
  bool _hasAimTarget = false;
  engine::Ref<engine::SceneObject> _target;
  bool _isWeaponBlocked = false;
  bool _wasAimingGun = false;
  bool _wasZooming = false;
  bool _wasScoping = false;
  float _aimTimer = 0;  ///< Seconds for which the gun has been aimed.
  float _postFireAimWait = 0;
  float _verticalRecoil = 0;
  float _horizontalRecoil = 0;

  // Reloading
  bool _isLoadingMagazine = false;
  bool _isLoadingBullet = false;
  bool _isPumping = false;
  bool _willPerformPump = false;
  bool _willReloadAfterPump = false;
  float _pumpWait = 0;
  float _postPumpDelay = 0;

  // Melee
  bool _isBlocking = false;
  bool _isPerformingMelee = false;
  bool _useMeleeRootMotion = false;
  bool _isWaitingForComboHit = false;
  int _meleeId = 0;
  int _meleeScan = 0;
  int _meleeMoment = 0;
  engine::Vec3 _meleeTarget;
  float _verticalMeleeAngle = 0;

  // Grenades
  bool _isGrenadeTakenOut = false;
  bool _isThrowing = false;
  bool _hasBeganThrowAnimation = false;
  bool _isGoingToThrowLeft = false;
  bool _hasThrown = false;
  float _throwAngle = 0;
  float _throwBodyAngle = 0;
  engine::Vec3 _throwOrigin;
  engine::Vec3 _throwVelocity;
  engine::Ref<engine::SceneObject> _leftGrenade;
  engine::Ref<engine::SceneObject> _rightGrenade;

  // Hits
  bool _isGettingHit = false;
  float _getHitWait = 0;
  float _lastHitTime = 0;  ///< Since the scene was loaded.
};

}  // namespace Mirelock
