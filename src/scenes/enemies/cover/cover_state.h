#pragma once

#include "scenes/enemies/cover/cover.h"

namespace Mirelock {

class CoverSearch;

/// The cover that a body holds, and the side at which it stands.
struct CoverState {
  engine::Ref<Cover> Main;
  engine::Ref<Cover> LeftAdjacent;
  engine::Ref<Cover> RightAdjacent;
  engine::Vec3 Observer;  ///< The feet when the cover was last taken or maintained.
  int Direction = kRightSide;

  bool In() const { return Main != nullptr; }
  bool IsTall() const { return In() && Main->CheckTall(Observer.y); }
  bool IsStandingLeft() const { return Direction == kLeftSide; }
  bool IsStandingRight() const { return Direction == kRightSide; }
  engine::Ref<Cover> Adjacent(int side) const { return side == kLeftSide ? LeftAdjacent : RightAdjacent; }
  /// Whether the body can look past that end.
  bool HasCorner(int side) const;
  float ForwardAngle() const { return In() ? Main->Angle() : 0; }
  /// The yaw of a body at rest: its back to a tall cover, or along a low one.
  float FaceAngle(bool isCrouching) const;

  /// Answers whether a cover was newly taken.
  bool Take(const CoverSearch& search, engine::Vec3 observer);
  /// Drops the cover unless the body still stands at it or at a neighbour.
  void Maintain(const CoverSearch& search, engine::Vec3 observer);
  void Clear() { Main = LeftAdjacent = RightAdjacent = nullptr; }
  void StandLeft() { Direction = kLeftSide; }
  void StandRight() { Direction = kRightSide; }
  void MoveToAdjacent(int side);

 private:
  void Hold(engine::Ref<Cover> cover);
};

enum class CoverOffsetState { None = 0, Entering = 1, Using = 2, Exiting = 3 };

/// A step that the body takes, sideways or back, to get its gun clear of the cover.
struct CoverOffset {
  CoverOffsetState State = CoverOffsetState::None;
  engine::Vec3 Target;

  bool IsNone() const { return State == CoverOffsetState::None; }
  bool IsUsed() const { return State == CoverOffsetState::Using; }
  bool IsExiting() const { return State == CoverOffsetState::Exiting; }
  bool IsChanging() const { return State == CoverOffsetState::Entering || IsExiting(); }
  /// Entering or in use.
  bool IsWanted() const { return State == CoverOffsetState::Entering || IsUsed(); }
  /// Where the offset is taking the body.
  engine::Vec3 Goal() const { return IsWanted() ? Target : engine::kZero; }

  /// Jumps to the wanted state, unless it is on its way there already.
  void Force(std::optional<engine::Vec3> wanted);
  /// Sets out for the wanted state.
  void Begin(std::optional<engine::Vec3> wanted);
  /// Arrives.
  void Finish();
};

}  // namespace Mirelock
