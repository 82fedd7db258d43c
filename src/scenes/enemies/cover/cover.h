#pragma once

#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace Mirelock {

class Actor;
class Cover;

/// The ends of a cover, for someone who faces it. Code that treats both alike takes one as `side`.
inline constexpr int kLeftSide = -1;
inline constexpr int kRightSide = 1;

/// A character that stands at a cover, or is on the way to it.
struct CoverUser {
  engine::Ref<Mirelock::Actor> Actor;
  engine::Vec3 Position;
};

enum class CoverClimb { No = 0, Climb = 1, Vault = 2 };

/// A place to hide: a unit trigger box, scaled and turned about the vertical by its transform, in front of something
/// solid. Its forward axis points into the obstacle, towards the danger. It never moves.
class Cover : public engine::Component {
 public:
  static constexpr float TallThreshold = 1.2F;

  bool OpenLeft = true;  ///< Whether the end is a corner to peek past.
  bool OpenRight = true;
  float AdjacentDistance = 1;  ///< The widest gap to a neighbour's end.

  static void Describe(engine::Type<Cover>& type);

  engine::Vec3 Right() const { return Owner()->Right(); }
  engine::Vec3 Left() const { return -Right(); }
  engine::Vec3 Along(int side) const { return side == kLeftSide ? Left() : Right(); }
  /// The yaw of the forward axis.
  float Angle() const { return Measures().angle; }
  float Top() const { return Measures().bounds.max.y; }
  float Bottom() const { return Measures().bounds.min.y; }
  float Width() const { return Measures().size.x; }
  float Height() const { return Measures().size.y; }
  float Depth() const { return Measures().size.z; }
  bool IsTall() const { return CheckTall(Bottom()); }
  /// Whether it is tall for a character whose feet are at height `y`.
  bool CheckTall(float y) const;
  bool IsOpen(int side) const { return side == kLeftSide ? OpenLeft : OpenRight; }

  /// The point of the near face, less `sideRadius` at each end, that is nearest to `point` and at its height; then
  /// moved `frontRadius` out of the box.
  engine::Vec3 ClosestPointTo(engine::Vec3 point, float sideRadius = 0, float frontRadius = 0) const;
  engine::Vec3 ClosestPointTo(engine::Vec3 point, float leftSideRadius, float rightSideRadius, float frontRadius) const;
  /// An end of the near face at height `y`, moved `offset` outwards along the cover.
  engine::Vec3 Corner(int side, float y, float offset = 0) const;
  engine::Vec3 LeftCorner(float y, float offset = 0) const { return Corner(kLeftSide, y, offset); }
  engine::Vec3 RightCorner(float y, float offset = 0) const { return Corner(kRightSide, y, offset); }
  bool IsByCorner(int side, engine::Vec3 position, float distance) const;
  bool IsByLeftCorner(engine::Vec3 position, float distance) const { return IsByCorner(kLeftSide, position, distance); }
  bool IsByRightCorner(engine::Vec3 position, float distance) const {
    return IsByCorner(kRightSide, position, distance);
  }
  /// Whether the observer stands before the near face. One who `isOld` here may stand further aside.
  bool IsInFront(engine::Vec3 observer, bool isOld) const;

  // Whether a yaw points into the cover, away from it or along it: into that half circle less `margin` at both of its
  // ends, or into a `field` that many degrees wide.
  bool IsFront(float angle, float margin = 0) const;
  bool IsBack(float angle, float margin = 0) const;
  bool IsTowards(int side, float angle, float margin = 0) const;
  bool IsLeft(float angle, float margin = 0) const { return IsTowards(kLeftSide, angle, margin); }
  bool IsRight(float angle, float margin = 0) const { return IsTowards(kRightSide, angle, margin); }
  bool IsFrontField(float angle, float field) const { return IsFront(angle, MarginOf(field)); }
  bool IsLeftField(float angle, float field) const { return IsLeft(angle, MarginOf(field)); }
  bool IsRightField(float angle, float field) const { return IsRight(angle, MarginOf(field)); }

  engine::Ref<Cover> LeftAdjacent() const { return _leftAdjacent; }
  engine::Ref<Cover> RightAdjacent() const { return _rightAdjacent; }
  engine::Ref<Cover> Adjacent(int side) const { return side == kLeftSide ? _leftAdjacent : _rightAdjacent; }
  /// Whether `other` passes near `position`, turned so that it could continue this cover on that side.
  bool IsLeftAdjacent(const Cover& other, engine::Vec3 position) const {
    return isAdjacent(other, position, kLeftSide);
  }
  bool IsRightAdjacent(const Cover& other, engine::Vec3 position) const {
    return isAdjacent(other, position, kRightSide);
  }

  /// The dead and the destroyed have given up their places.
  const std::vector<CoverUser>& Users();
  void RegisterUser(engine::Ref<Actor> actor, engine::Vec3 position);
  void UnregisterUser(engine::Ref<Actor> actor);

  /// Whether someone at `position` can get onto or over the obstacle.
  CoverClimb GetClimbAt(engine::Vec3 position) const;

 private:
  struct Box {
    engine::Bounds bounds;
    engine::Vec3 size;
    float angle = 0;
  };

  void OnFirstFrame() override;

  static float MarginOf(float field) { return (180 - field) / 2; }
  const Box& Measures() const;
  bool CanContinueWith(const Cover& other, int side) const;
  bool isAdjacent(const Cover& other, engine::Vec3 position, int side) const;
  engine::Ref<Cover> FindNeighbour(int side) const;

  engine::Ref<Cover> _leftAdjacent;
  engine::Ref<Cover> _rightAdjacent;
  mutable std::optional<Box> _box;
  std::vector<CoverUser> _users;
};

}  // namespace Mirelock
