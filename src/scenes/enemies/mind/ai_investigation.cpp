/*
 * Walks to a position and decides when it has been looked at well enough. If a cover is near, the
 * place beside it is inspected instead, in two legs: first round an end of the cover, then, once
 * past its line, to the place itself. OnFrame watches for the crossing and for the sight of the
 * place, and Finish reports the result; the investigation stays on until ToStopInvestigation.
 */
#include "scenes/enemies/mind/ai_investigation.h"

#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/cover/cover.h"
#include "scenes/enemies/mind/ai_util.h"
#include "scenes/enemies/util.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kBodyRadius = 0.3F;
constexpr float kTolerance = 0.2F;
constexpr float kRadiusMargin = 0.1F;
constexpr float kUnwalkable = 999999;  ///< The length of a way that cannot be walked.

}  // namespace

ENGINE_REGISTER(AIInvestigation);

void AIInvestigation::Describe(Type<AIInvestigation>& type) {
  type.Field("VerifyDistance", &AIInvestigation::VerifyDistance);
  type.Field("VerifyHeight", &AIInvestigation::VerifyHeight);
  type.Field("VerifyRadius", &AIInvestigation::VerifyRadius);
  type.Field("FieldOfView", &AIInvestigation::FieldOfView);
  type.Field("CoverOffset", &AIInvestigation::CoverOffset);
  type.Field("CoverSearchDistance", &AIInvestigation::CoverSearchDistance);
  type.Method("ToInvestigatePosition", &AIInvestigation::ToInvestigatePosition);
  type.Method("ToStopInvestigation", &AIInvestigation::ToStopInvestigation);
  type.Method("InvestigationCheck", &AIInvestigation::InvestigationCheck);
  type.Method("OnPositionUnreachable", &AIInvestigation::OnPositionUnreachable);
}

void AIInvestigation::ToInvestigatePosition(Vec3 position) {
  const std::optional<CoverPoint> hiding = Util::GetClosestCover(position, CoverSearchDistance);
  _isInvestigating = true;
  _positionAskedToInvestigate = position;
  _coverToInvestigate = hiding ? hiding->cover : nullptr;
  _positionToInvestigate = hiding ? hiding->cover->ClosestPointTo(position, kBodyRadius, kBodyRadius) : position;
  // The order of these steps matters: the test of the hiding side needs the cover, and
  // FindApproach needs _verifyDistance as well.
  _verifyDistance = Util::GetViewDistance(_positionToInvestigate, VerifyDistance, true);
  _hasReachedCoverLine = hiding && IsOnHidingSideOf(_positionToInvestigate);
  _approachPosition = hiding && !_hasReachedCoverLine ? FindApproach() : _positionToInvestigate;
  WalkTo(_approachPosition);
  Message("OnInvestigationStart");
}

void AIInvestigation::ToStopInvestigation() {
  _isInvestigating = false;
  _walkingTo.reset();
  Message("OnInvestigationStop");
}

void AIInvestigation::InvestigationCheck() {
  if (IsActiveAndEnabled()) Message("InvestigationResponse");
}

// A goal that cannot be reached counts as inspected, so that the enemy does not wait on it. The
// distance test keeps out failures of walks to other places.
void AIInvestigation::OnPositionUnreachable(Vec3 position) {
  if (_isInvestigating && _walkingTo && Distance(position, *_walkingTo) < kTolerance) Finish();
}

// True while the actor is behind the cover's line, with kTolerance to spare: if forward is +z and
// the place is at z = 5, a z below 5.2 counts. There must be a cover to investigate.
bool AIInvestigation::IsOnHidingSideOf(Vec3 place) const {
  const Vec3 forward = _coverToInvestigate->Forward();
  return Dot(forward, place + forward * kTolerance - Position()) > 0;
}

Vec3 AIInvestigation::FindApproach() const {
  const Cover& cover = *_coverToInvestigate;
  Vec3 approach = _positionAskedToInvestigate;
  if (AIUtil::GetClosestStandablePosition(Position())) {
    // Round the end that is the shorter walk away; the right one when both are as far, or neither can be walked to.
    bool counts = false;
    float shortest = kInfinity;
    for (const int side : {kRightSide, kLeftSide}) {
      // Past the end of the cover by CoverOffset, then one unit back to the hiding side.
      const Vec3 beyond = cover.Corner(side, cover.Bottom(), CoverOffset) - cover.Forward();
      const std::optional<Vec3> candidate = AIUtil::GetClosestStandablePosition(beyond);
      const bool is_open =
          candidate && !AIUtil::IsNavigationBlocked(cover.Corner(side, cover.Bottom()) - cover.Forward(), *candidate);
      const NavPath path = is_open ? AIUtil::Path(Position(), *candidate) : NavPath();
      // kUnwalkable is finite, so the right side, tried first, still beats the initial infinity
      // when neither way can be walked.
      const float length = path.IsValid() ? path.Length() : kUnwalkable;
      counts |= is_open;
      if (length >= shortest) continue;
      shortest = length;
      approach = candidate.value_or(beyond);
    }
    if (!counts) approach = _positionAskedToInvestigate;
  }
  const Vec3 way = approach - _positionToInvestigate;
  // With a _verifyDistance of 10 and a VerifyRadius of 1, an approach 8 from the place is kept,
  // while one 14 away is replaced by the point 10.9 away on the same line.
  if (Length(way) <= _verifyDistance - VerifyRadius) return approach;
  return _positionToInvestigate + Normalized(way) * (_verifyDistance + VerifyRadius - kRadiusMargin);
}

void AIInvestigation::WalkTo(Vec3 place) {
  if (!IsActiveAndEnabled()) return;
  _walkingTo = place;
  Message("ToWalkTo", place);
}

void AIInvestigation::OnFrame() {
  if (!_isInvestigating || !IsAlive()) return;
  if (_coverToInvestigate && !_hasReachedCoverLine && IsOnHidingSideOf(_approachPosition)) {
    _hasReachedCoverLine = true;
    WalkTo(_positionToInvestigate);
  }
  // Behind a cover the spots VerifyRadius to either side must be verified too, not just the
  // middle.
  const Vec3 aside = _coverToInvestigate ? _coverToInvestigate->Right() * VerifyRadius : kZero;
  const Vec3 place = _positionToInvestigate;
  if (IsVerified(place) && (!_coverToInvestigate || (IsVerified(place + aside) && IsVerified(place - aside)))) Finish();
}

// Being close is enough without a look; from further off the point VerifyHeight above the place
// must be in sight.
bool AIInvestigation::IsVerified(Vec3 place) const {
  return DistanceTo(place) < VerifyRadius + kRadiusMargin ||
         AIUtil::IsInSight(*_actor, place + kUp * VerifyHeight, _verifyDistance, FieldOfView);
}

void AIInvestigation::Finish() {
  // Copies, because the brain may answer with a new place to investigate.
  const Vec3 asked = _positionAskedToInvestigate;
  const Vec3 verified = _positionToInvestigate;
  _walkingTo.reset();
  Message("ToMarkPointInspected", verified);
  // Without a cover both points are the same, and one report is enough.
  if (asked != verified) Message("OnPointInvestigated", asked);
  Message("OnPointInvestigated", verified);
}

}  // namespace Mirelock
