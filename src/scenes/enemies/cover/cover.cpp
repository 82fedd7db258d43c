/*
 * Answers geometric questions about one cover from a box that is measured once and then cached:
 * where its near face and ends lie, how a yaw stands to it, and whether its obstacle can be
 * climbed or vaulted. On its first frame a cover searches for neighbours at the ends that have
 * none and links both partners, so that callers can pass along without searching. It also keeps
 * the list of actors using it, which is pruned when read.
 */
#include "scenes/enemies/cover/cover.h"

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/layers.h"
#include "scenes/enemies/util.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kHeightTolerance = 1e-4F;  ///< Metres; a box authored at exactly the threshold is low.
// These are cosines: a newcomer may stand about 18 degrees aside of the forward axis, a user about
// 32, so that small shifts do not lose a cover just taken.
constexpr float kNewcomerAlignment = 0.95F;
constexpr float kUserAlignment = 0.85F;
/// Degrees by which a neighbour may be turned: towards its own side at an inner corner, or away round an outer one.
constexpr float kInnerTurn = 120;
constexpr float kOuterTurn = 60;

constexpr float kHighestClimb = 2.5F;  ///< Metres above the feet.
constexpr float kClimbHeadroom = 1.8F;
constexpr float kVaultDepth = 1;  ///< An obstacle that has ended this far behind the face is vaulted.

}  // namespace

ENGINE_REGISTER(Cover);

void Cover::Describe(Type<Cover>& type) {
  type.Field("OpenLeft", &Cover::OpenLeft);
  type.Field("OpenRight", &Cover::OpenRight);
  type.Field("AdjacentDistance", &Cover::AdjacentDistance);
  type.Field("_leftAdjacent", &Cover::_leftAdjacent);
  type.Field("_rightAdjacent", &Cover::_rightAdjacent);
}

bool Cover::CheckTall(float y) const { return Top() - y > TallThreshold + kHeightTolerance; }

Vec3 Cover::ClosestPointTo(Vec3 point, float sideRadius, float frontRadius) const {
  return ClosestPointTo(point, sideRadius, sideRadius, frontRadius);
}

Vec3 Cover::ClosestPointTo(Vec3 point, float leftSideRadius, float rightSideRadius, float frontRadius) const {
  const Vec3 center{Position().x, point.y, Position().z};
  const float left = leftSideRadius - Width() / 2;
  const float right = Width() / 2 - rightSideRadius;
  // Radii wider than the cover make the limits cross, hence the ordering. A width of 2 with radii
  // of 0.3 allows -0.7 to 0.7; a width of 0.4 gives 0.1 and -0.1, which are swapped.
  const float along = Clamp(Dot(point - center, Right()), std::min(left, right), std::max(left, right));
  return center + Right() * along - Forward() * (Depth() / 2 + frontRadius);
}

Vec3 Cover::Corner(int side, float y, float offset) const {
  const Vec3 corner = Position() + Along(side) * (Width() / 2 + offset) - Forward() * (Depth() / 2);
  return {corner.x, y, corner.z};
}

bool Cover::IsByCorner(int side, Vec3 position, float distance) const {
  return Distance(Corner(side, position.y), position) <= distance;
}

// An observer 1 m off the face and 0.5 m past its end scores about 0.89, enough for a user but not
// for a newcomer.
bool Cover::IsInFront(Vec3 observer, bool isOld) const {
  return Dot(Normalized(ClosestPointTo(observer) - observer), Forward()) >=
         (isOld ? kUserAlignment : kNewcomerAlignment);
}

// A negative margin widens the half circle: a field of 240 degrees gives -30 and accepts up to 120
// on either side.
bool Cover::IsFront(float angle, float margin) const { return std::abs(DeltaAngle(Angle(), angle)) <= 90 - margin; }

bool Cover::IsBack(float angle, float margin) const { return std::abs(DeltaAngle(Angle(), angle)) >= 90 + margin; }

// With no margin, a yaw straight ahead counts as towards both sides.
bool Cover::IsTowards(int side, float angle, float margin) const {
  const float turn = DeltaAngle(Angle(), angle) * static_cast<float>(side);
  return turn >= margin && turn <= 180 - margin;
}

// The result refers to the live list, so registering or unregistering while going through it can
// invalidate iterators.
const std::vector<CoverUser>& Cover::Users() {
  std::erase_if(_users, [](const CoverUser& user) { return !user.Actor || !user.Actor->IsAlive(); });
  return _users;
}

void Cover::RegisterUser(Ref<Actor> actor, Vec3 position) {
  const auto known = std::ranges::find(_users, actor, &CoverUser::Actor);
  if (known == _users.end()) {
    _users.push_back({actor, position});
  } else {
    known->Position = position;
  }
}

void Cover::UnregisterUser(Ref<Actor> actor) {
  std::erase_if(_users, [&](const CoverUser& user) { return user.Actor == actor; });
}

// The rays start above the near face, higher than the top by the cover's depth. Way ahead and
// headroom must both be clear; then a ray down from 1 m further on decides, and ground met within
// half the cover's height means a climb.
CoverClimb Cover::GetClimbAt(Vec3 position) const {
  if (Top() - position.y > kHighestClimb) return CoverClimb::No;
  Vec3 above = ClosestPointTo(position);
  above.y = Top() + Depth();
  const auto isBlocked = [](Vec3 from, Vec3 direction, float distance) {
    return Physics::Raycast({from, direction}, distance, Layers::Geometry, Triggers::kIgnore).has_value();
  };
  if (isBlocked(above, Forward(), kVaultDepth) || isBlocked(above, kUp, kClimbHeadroom)) return CoverClimb::No;
  return isBlocked(above + Forward() * kVaultDepth, kDown, Height() / 2) ? CoverClimb::Climb : CoverClimb::Vault;
}

void Cover::OnFirstFrame() {
  if (!_leftAdjacent) {
    _leftAdjacent = FindNeighbour(kLeftSide);
    // Setting the partner's link too spares it a search of its own if its first frame comes later.
    if (_leftAdjacent) _leftAdjacent->_rightAdjacent = this;
  }
  if (!_rightAdjacent) {
    _rightAdjacent = FindNeighbour(kRightSide);
    if (_rightAdjacent) _rightAdjacent->_leftAdjacent = this;
  }
}

const Cover::Box& Cover::Measures() const {
  if (!_box) {
    const Bounds bounds = GetComponent<BoxCollider>()->WorldBounds();
    // A unit vector turned into local space shrinks by the scale, so the inverse gives the unit
    // box's real extent: a scale of 4 yields a length of 0.25 and a width of 4. World bounds would
    // be too wide for a turned box, but serve for the height.
    const Vec3 size{1 / Length(Owner()->VectorToLocal(Right())), bounds.Size().y,
                    1 / Length(Owner()->VectorToLocal(Forward()))};
    _box = {bounds, size, Owner()->EulerAngles().y};
  }
  return *_box;
}

bool Cover::CanContinueWith(const Cover& other, int side) const {
  const float turn = DeltaAngle(Angle(), other.Angle()) * static_cast<float>(side);
  return turn >= -kOuterTurn && turn <= kInnerTurn;
}

bool Cover::isAdjacent(const Cover& other, Vec3 position, int side) const {
  return Distance(other.ClosestPointTo(position), position) <= AdjacentDistance && CanContinueWith(other, side);
}

Ref<Cover> Cover::FindNeighbour(int side) const {
  const Vec3 end = Corner(side, Bottom());
  Ref<Cover> nearest;
  float nearestGap = kInfinity;
  for (const Ref<Cover> other : Scene::FindAll<Cover>()) {
    if (other == this || !CanContinueWith(*other, side)) continue;
    // Facing ends are compared, this one's right with the other's left, at one height so that only
    // the horizontal gap counts.
    const float gap = Distance(other->Corner(-side, end.y), end);
    if (gap > AdjacentDistance || gap >= nearestGap) continue;
    nearest = other;
    nearestGap = gap;
  }
  return nearest;
}

}  // namespace Mirelock
