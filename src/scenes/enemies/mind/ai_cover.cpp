/*
 * Turns an order for cover into a place, and the place into motor input. An order clears the old
 * target and starts a short countdown, after which OnFrame takes the first cached cover that
 * passes the checks, registers the actor there and sends it on its way. Later frames steer the
 * body into the cover, hold it at the corner of a tall one, and report arrival or a target that no
 * longer serves. The registration follows the target, and an empty target means that no cover is
 * chosen.
 */
#include "scenes/enemies/mind/ai_cover.h"

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/cover/cover.h"
#include "scenes/enemies/mind/ai_util.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr int kSettleFrames = 2;
constexpr float kAtPlaceDistance = 0.5F;
constexpr float kSamePlaceDistance = 0.2F;
constexpr float kPersonalSpace = 1;
constexpr float kThreatHeight = 2;

}  // namespace

ENGINE_REGISTER(AICover);

void AICover::Describe(Type<AICover>& type) {
  type.Field("MaxLowCoverThreatAngle", &AICover::MaxLowCoverThreatAngle);
  type.Field("MaxTallCoverThreatAngle", &AICover::MaxTallCoverThreatAngle);
  type.Field("MaxDefenseAngle", &AICover::MaxDefenseAngle);
  type.Field("MinDefenselessDistance", &AICover::MinDefenselessDistance);
  type.Field("MaxCoverDistance", &AICover::MaxCoverDistance);
  type.Field("MinSwitchDistance", &AICover::MinSwitchDistance);
  type.Field("AvoidDistance", &AICover::AvoidDistance);
  type.Method("ToTakeCover", &AICover::ToTakeCover);
  type.Method("ToTakeCoverAgainst", &AICover::ToTakeCoverAgainst);
  type.Method("ToTakeDefenseCover", &AICover::ToTakeDefenseCover);
  type.Method("ToSwitchCover", &AICover::ToSwitchCover);
  type.Method("ToRunToCovers", &AICover::ToRunToCovers);
  type.Method("ToWalkToCovers", &AICover::ToWalkToCovers);
  type.Method("ToLeaveCover", &AICover::ToLeaveCover);
  type.Method("ToStopMoving", &AICover::ToStopMoving);
  type.Method("OnHoldPosition", &AICover::OnHoldPosition);
  type.Method("OnThreatPosition", &AICover::OnThreatPosition);
  type.Method("OnMaxCoverPivotDistance", &AICover::OnMaxCoverPivotDistance);
  type.Method("OnNoMaxCoverPivotDistance", &AICover::OnNoMaxCoverPivotDistance);
  type.Method("OnPositionUnreachable", &AICover::OnPositionUnreachable);
}

// Without a pivot IsValid skips the tests of enemies and angles: the cover need only be free and
// not known as unreachable.
void AICover::ToTakeCover() {
  _hasPivot = false;
  StartSearch(TakeMode::takeCover);
}

void AICover::SearchAround(Vec3 pivot, bool isThreat, TakeMode mode) {
  _pivotPosition = pivot;
  _hasPivot = true;
  _isPivotThreat = isThreat;
  StartSearch(mode);
}

// ToLeaveCover comes first because it resets the mode that is set below. With kSettleFrames at 2,
// two frames only count down and the third runs FinishSearch.
void AICover::StartSearch(TakeMode mode) {
  ToLeaveCover();
  if (!IsActiveAndEnabled()) return;
  _covers.Reset(Position(), MaxCoverDistance);
  _mode = mode;
  _modeWait = kSettleFrames;
  Message("OnCoverSearch");
}

void AICover::ToLeaveCover() {
  _takeAnyCover = false;
  _mode = TakeMode::none;
  _target = {};
  UpdateRegistration();
}

void AICover::ToStopMoving() {
  if (_target.Cover && !IsTargetOrNeighbour(_actor->Cover())) ToLeaveCover();
}

// The flag is set after ToLeaveCover, which clears it; GetIntoCover then adopts the potential
// cover that the motor offers.
void AICover::OnHoldPosition() {
  ToLeaveCover();
  _takeAnyCover = true;
}

void AICover::OnThreatPosition(Vec3 position) {
  _pivotPosition = position;
  _isPivotThreat = true;
}

void AICover::OnPositionUnreachable(Vec3 position) {
  if (_target.Cover && Distance(position, _target.Position) < kSamePlaceDistance) _unreachableCover = _target.Cover;
}

void AICover::OnFrame() {
  if (!IsAlive()) return;
  _cachedEnemies.reset();
  UpdateRegistration();
  if (_modeWait > 0) {
    --_modeWait;
  } else if (_mode != TakeMode::none) {
    FinishSearch();
  }

  GetIntoCover();
  // A weapon that rules out covers drops the target at once, while a target that merely fails its
  // checks is kept and reported again on each frame that it fails.
  if (_target.Cover && _motor->EquippedWeapon().PreventCovers) {
    _target = {};
    Message("OnInvalidCover");
  } else if (_target.Cover && _hasPivot && !IsValid(_target)) {
    Message("OnInvalidCover");
  }
  KeepToCorner();
  NoticeArrival();
}

void AICover::FinishSearch() {
  // The mode is cleared before a message goes out, so that a search started in reply is not wiped
  // out here.
  const TakeMode mode = std::exchange(_mode, TakeMode::none);
  const auto found =
      _motor->EquippedWeapon().PreventCovers
          ? _covers.Items.end()
          : std::ranges::find_if(_covers.Items, [&](const CoverItem& item) { return Suits(item, mode); });
  if (found == _covers.Items.end()) return Message("OnNoCover");
  Take(*found);
  Message("OnFoundCover");
}

// A switch must be a real move towards the pivot: with MinSwitchDistance 6 and the pivot 20 away,
// a cover 7 away that lies 15 from the pivot advances, and one 5 away does not. The path may pass
// near the threat when the actor already stands within AvoidDistance of it, since the way would
// start too close and be refused.
bool AICover::Suits(const CoverItem& item, TakeMode mode) {
  const float to_pivot = DistanceTo(_pivotPosition);
  const bool advances =
      DistanceTo(item.Position) >= MinSwitchDistance && Distance(item.Position, _pivotPosition) < to_pivot;
  if (mode == TakeMode::switchCover && !advances) return false;
  const bool is_against_threat = mode == TakeMode::takeCoverAgainst || mode == TakeMode::switchCover;
  return IsValid(item) && HasSafePath(item.Position, is_against_threat && to_pivot >= AvoidDistance);
}

bool AICover::IsValid(const CoverItem& item) {
  if (item.Cover == _unreachableCover) return false;
  if (_hasPivot && !(IsSafeFromEnemies(item) && ServesPivot(item))) return false;
  return AIUtil::IsCoverPositionFree(*item.Cover, item.Position, kPersonalSpace, _actor);
}

bool AICover::IsSafeFromEnemies(const CoverItem& item) {
  if (!_cachedEnemies) {
    _cachedEnemies = Actors::All();
    std::erase_if(*_cachedEnemies, [&](Ref<Actor> actor) {
      return actor->Side == _actor->Side || !actor->IsAlive() ||
             Distance(actor->Position(), item.Position) > MinDefenselessDistance;
    });
  }
  return std::ranges::all_of(*_cachedEnemies, [&](Ref<Actor> enemy) {
    return Distance(enemy->Position(), item.Position) >= AvoidDistance &&
           AIUtil::IsGoodAngle(MaxTallCoverThreatAngle, MaxLowCoverThreatAngle, *item.Cover, item.Position,
                               enemy->Position(), item.Cover->IsTall());
  });
}

// A place to defend wants a cover that faces away from it, within MaxDefenseAngle. A threat wants
// a clear line from standing head height at the cover to a point kThreatHeight above the threat's
// position.
bool AICover::ServesPivot(const CoverItem& item) const {
  if (Distance(item.Position, _pivotPosition) > _maxPivotDistance) return false;
  if (!_isPivotThreat) return Angle(item.Position - _pivotPosition, item.Cover->Forward()) <= MaxDefenseAngle;
  return !AIUtil::IsObstructed(item.Position + _actor->RelativeStandingTopPosition(),
                               _pivotPosition + kUp * kThreatHeight);
}

bool AICover::HasSafePath(Vec3 position, bool avoidPivot) const {
  const NavPath path = AIUtil::Path(Position(), position);
  Vec3 from = Position();
  for (const Vec3& corner : path.corners) {
    // The exchange yields the start of this leg and moves on to its end. Measuring to the whole
    // segment catches a leg that passes 3 from the threat though both its ends are 10 away.
    const Vec3 nearest = AIUtil::ClosestToSegment(std::exchange(from, corner), corner, _pivotPosition);
    if (avoidPivot && Distance(nearest, _pivotPosition) < AvoidDistance) return false;
  }
  return path.IsValid();
}

void AICover::Take(const CoverItem& item) {
  _target = item;
  _hasAskedToStopMoving = _hasTakenTheRightCover = false;
  UpdateRegistration();
  Message(_isRunning ? Name("ToRunTo") : Name("ToWalkTo"), item.Position);
}

// Runs each frame as well as on changes. The old cover is freed before the new one is taken, and
// the place held is the chosen position until the actor is in that cover, then wherever it stands.
void AICover::UpdateRegistration() {
  if (_registeredCover && _registeredCover != _target.Cover) _registeredCover->UnregisterUser(_actor);
  _registeredCover = _target.Cover;
  if (_registeredCover)
    _registeredCover->RegisterUser(_actor, _actor->Cover() == _registeredCover ? Position() : _target.Position);
}

bool AICover::IsTargetOrNeighbour(Ref<Cover> cover) const {
  const Ref<Cover> target = _target.Cover;
  return cover && target && (cover == target || cover == target->LeftAdjacent() || cover == target->RightAdjacent());
}

// A neighbour of the target is accepted as a way in and is not left again; an unrelated cover is
// left first. At the place, with no such cover on offer, the motor is asked to search at once.
void AICover::GetIntoCover() {
  if (!_target.Cover) {
    if (_takeAnyCover && _motor->PotentialCover()) {
      _target = {.Cover = _motor->PotentialCover(), .Position = Position()};
      _motor->InputTakeCover();
    } else if (!_takeAnyCover && _motor->IsInCover()) {
      _motor->InputLeaveCover();
    }
  } else if (_motor->Cover() != _target.Cover) {
    if (IsTargetOrNeighbour(_motor->PotentialCover())) {
      _motor->InputTakeCover();
    } else if (_motor->IsInCover() && !IsTargetOrNeighbour(_motor->Cover())) {
      _motor->InputLeaveCover();
    } else if (DistanceTo(_target.Position) < kAtPlaceDistance) {
      _motor->InputImmediateCoverSearch();
    }
  }
}

void AICover::KeepToCorner() {
  if (!_target.Cover || _motor->Cover() != _target.Cover || !_target.Cover->IsTall()) return;
  const bool right = _target.Direction == kRightSide;
  if (right) {
    _motor->InputStandRight();
  } else {
    _motor->InputStandLeft();
  }
  if (!(right ? _motor->IsNearRightCorner() : _motor->IsNearLeftCorner())) {
    _motor->InputMovement({_target.Cover->Along(right ? kRightSide : kLeftSide), CharacterMovement::kWalk});
  }
}

// OnFinishTakeCover goes out once for each Take, while ToStopMoving is sent again whenever the
// body strays from the place and comes back.
void AICover::NoticeArrival() {
  if (!IsTargetOrNeighbour(_motor->Cover()) || DistanceTo(_target.Position) >= kAtPlaceDistance) {
    _hasAskedToStopMoving = false;
    return;
  }
  if (!std::exchange(_hasTakenTheRightCover, true)) Message("OnFinishTakeCover");
  if (!std::exchange(_hasAskedToStopMoving, true)) Message("ToStopMoving");
}

}  // namespace Mirelock
