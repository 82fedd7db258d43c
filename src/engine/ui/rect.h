#pragma once

#include <optional>

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace engine::ui {

/// A plain rectangle of numbers; in this namespace `Rect` is the component.
using Area = engine::Rect;

/// Where a rectangle hangs in its parent, and along which axes it stretches with it. Also aligns texts and layouts.
// clang-format off
enum class Anchor {
  kTopLeft,      kTop,          kTopRight,     kStretchTop,
  kLeft,         kCenter,       kRight,        kStretchX,
  kBottomLeft,   kBottom,       kBottomRight,  kStretchBottom,
  kStretchLeft,  kStretchY,     kStretchRight, kStretch,
};
// clang-format on
ENGINE_ENUM(Anchor, kTopLeft, kTop, kTopRight, kStretchTop, kLeft, kCenter, kRight, kStretchX, kBottomLeft, kBottom,
            kBottomRight, kStretchBottom, kStretchLeft, kStretchY, kStretchRight, kStretch);

/// The anchor's place in a rectangle: (0, 0) at the lower left, (1, 1) at the upper right, 0.5 where it stretches.
Vec2 PointOf(Anchor anchor);
/// `axis` is 0 for x and 1 for y, here and throughout the toolkit.
bool Stretches(Anchor anchor, int axis);

/// The axes along which a rectangle takes the size of its text or layout.
enum class Fit { kNone, kWidth, kHeight, kBoth };
ENGINE_ENUM(Fit, kNone, kWidth, kHeight, kBoth);

/// Lengths on the four sides of a rectangle. Authored as `all`, `[horizontal, vertical]` or `[left, top, right,
/// bottom]`.
struct Sides {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }
};

void ReadContent(const Node& node, Sides& sides);

/// An interface element's rectangle, in canvas units with y up. It drives its object's local x and y, which are those
/// of its pivot; moving the object by hand moves `AnchoredPosition` along.
class Rect : public Component {
 public:
  Fit fit = Fit::kNone;
  float grow = 0;         ///< Its share of the spare room in a row or column.
  bool floating = false;  ///< Left alone by the parent's layout.

  static void Describe(Type<Rect>& type);

  /// The object's rectangle. One that fills the parent is added if it has none.
  static Ref<Rect> Of(SceneObject& object);

  /// The pivot's offset from the anchor.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  Vec2 Size() const;
  /// Along a stretched axis this changes the insets.
  void SetSize(Vec2 new_size);
  void SetWidth(float width);
  void SetHeight(float height);

  /// Unless it is set, the pivot is the anchor's point. The anchored position stays when either changes.
  Vec2 Pivot() const;
  void SetPivot(Vec2 new_pivot);
  void SetAnchor(Anchor new_anchor);
  /// Anchors to a part of the parent, given as shares of its size; it stretches where the two differ.
  void SetAnchors(Vec2 min, Vec2 max);

  /// The rectangle in its object's own space.
  Area LocalArea() const;
  /// Its bounds in pixels; empty outside a canvas or behind the camera.
  Area ScreenArea() const;
  /// Its bounds in pixels with those of its active children, which may stand out of it.
  Area ScreenAreaWithChildren() const;
  /// The point of the object's own space that lies under a screen point, inside the rectangle or not.
  Vec2 ScreenToLocal(Vec2 screen_point) const;
  Vec2 LocalToScreen(Vec2 local_point) const;
  /// Moves it by the least that brings `bounds`, pixels that move with it, onto the screen. What cannot fit keeps its
  /// lower left corner there.
  void KeepOnScreen(const Area& bounds);

  /// Lays this rectangle and all below it out now. Every frame does so anyway, after the late hooks.
  void RebuildLayout();

  /// For layouts and canvases: the length that it asks for and the span that it is given, which starts from the
  /// parent's lower left corner.
  float WantedLength(int axis) const;
  void Assign(int axis, float start, float length);
  bool Stretches(int axis) const;
  bool Fits(int axis) const;

 private:
  /// What a layout gave along one axis.
  struct Span {
    float start = 0;
    float length = 0;
  };

  void OnCreated() override;

  Ref<Rect> ParentRect() const;
  Vec4 AnchorShares() const;
  float Length(int axis) const;
  Vec2 AnchorPointIn(const Area& parent) const;
  Vec2 LocalPositionIn(const Area& parent) const;
  void SetLength(int axis, float length);
  Vec2 OutsideMove() const;
  void Place();
  void PlaceIn(const Area& parent);
  void PlaceChildren();
  void Arrange(int axis);

  Anchor anchor_ = Anchor::kCenter;
  std::optional<Vec4> anchors_;  ///< Min x, min y, max x, max y; replaces `anchor`.
  std::optional<Vec2> pivot_;
  Vec2 at_{0, 0};
  Vec2 size_{100, 100};  ///< Along the axes that do not stretch.
  Sides inset_;          ///< Along those that do.

  std::optional<Span> assigned_[2];
  std::optional<Vec2> placed_;  ///< The local position as last written.
};

}  // namespace engine::ui
