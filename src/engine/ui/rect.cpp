/*
 * Works out the size and place of interface elements from their anchors, insets and layouts, and
 * writes the result to the local positions of their objects. A layout pass first settles lengths
 * down the tree with `Arrange`, then positions with `Place`, since a position depends on the
 * lengths of the parent and the element. A span in `assigned_` overrides the element's own length
 * and place along that axis. `placed_` holds the position last written, so that a move made by
 * other code can be told apart and added to `at_`.
 */
#include "engine/ui/rect.h"

#include "engine/platform/screen.h"
#include "engine/prelude.h"
#include "engine/reflect/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/projection.h"

namespace engine::ui {

ENGINE_REGISTER(Rect);

namespace {

/// `Anchor` is a table of this many columns and rows, of which the last ones stretch.
constexpr int kAnchorColumns = 4;
constexpr int kStretching = kAnchorColumns - 1;

// `kStretchX` is 7: column 7 % 4 = 3, which stretches, and row 7 / 4 = 1, the middle one.
int PlaceOf(Anchor anchor, int axis) {
  return axis == 0 ? static_cast<int>(anchor) % kAnchorColumns : static_cast<int>(anchor) / kAnchorColumns;
}

std::optional<Projection> ProjectionOf(const SceneObject& object) {
  const Ref<Canvas> root = Canvas::RootOf(object);
  return root ? std::optional(Projection(root->ToScreen(object))) : std::nullopt;
}

/// Calls `visit` with the rectangle of each active child that shares the object's canvas space.
template <typename Visit>
void ForEachChildRect(const SceneObject& object, Visit visit) {
  for (const Ref<SceneObject>& child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    const Ref<Canvas> canvas = child->GetComponent<Canvas>();
    // `Rect::Of` adds a rectangle to a child that has none, so even a plain visit can change the
    // child.
    if (!canvas || canvas->mode != CanvasMode::kWorld) visit(*Rect::Of(*child));
  }
}

}  // namespace

Vec2 PointOf(Anchor anchor) {
  const auto share = [&](int axis) { return Stretches(anchor, axis) ? 0.5F : 0.5F * PlaceOf(anchor, axis); };
  // Rows count from the top while y goes up, hence the flip: `kTopRight` is column 2, row 0, which
  // gives (1, 1).
  return {share(0), 1 - share(1)};
}

bool Stretches(Anchor anchor, int axis) { return PlaceOf(anchor, axis) == kStretching; }

void ReadContent(const Node& node, Sides& sides) {
  const std::vector<Node> lengths = node.IsList() ? node.Items() : std::vector{node};
  const size_t count = lengths.size();
  if (count != 1 && count != 2 && count != 4) node.Fail("expected one, two or four numbers");
  // The remainder repeats short lists: [10, 4] gives left 10, top 4, right 10 and bottom 4.
  const auto side = [&](size_t index) { return lengths[index % count].AsFloat(); };
  sides = {side(0), side(1), side(2), side(3)};
}

void Rect::Describe(Type<Rect>& type) {
  type.Field("anchor", &Rect::anchor_);
  type.Field("anchors", &Rect::anchors_);
  type.Field("pivot", &Rect::pivot_);
  type.Field("at", &Rect::at_);
  type.Field("size", &Rect::size_);
  type.Field("inset", &Rect::inset_);
  type.Field("fit", &Rect::fit);
  type.Field("grow", &Rect::grow);
  type.Field("floating", &Rect::floating);
}

Ref<Rect> Rect::Of(SceneObject& object) {
  if (Ref<Rect> own = object.GetComponent<Rect>()) return own;
  // Read before the component is added, because `OnCreated` places the object and may move it.
  const Vec2 offset = object.LocalPosition();
  Ref<Rect> added = object.AddComponent<Rect>();
  added->anchor_ = Anchor::kStretch;
  added->SetAnchoredPosition(offset);
  return added;
}

void Rect::OnCreated() { Place(); }

Ref<Rect> Rect::ParentRect() const {
  const Ref<SceneObject> parent = Owner()->Parent();
  if (!parent) return {};
  // The rectangle of a root canvas hangs in nothing, even if its object has a parent.
  if (const Ref<Canvas> canvas = Owner()->GetComponent<Canvas>(); canvas && canvas->IsRoot()) return {};
  if (Ref<Rect> rect = parent->GetComponent<Rect>()) return rect;
  return Canvas::RootOf(*parent) ? Of(*parent) : Ref<Rect>();
}

Vec4 Rect::AnchorShares() const {
  if (anchors_) return *anchors_;
  // `kStretchTop` has its point at (0.5, 1) and a reach of (0.5, 0), so its shares run from (0, 1)
  // to (1, 1).
  const Vec2 reach(ui::Stretches(anchor_, 0) ? 0.5F : 0, ui::Stretches(anchor_, 1) ? 0.5F : 0);
  return {PointOf(anchor_) - reach, PointOf(anchor_) + reach};
}

bool Rect::Stretches(int axis) const {
  return anchors_ ? (*anchors_)[axis] != (*anchors_)[axis + 2] : ui::Stretches(anchor_, axis);
}

bool Rect::Fits(int axis) const { return fit == Fit::kBoth || fit == (axis == 0 ? Fit::kWidth : Fit::kHeight); }

Vec2 Rect::Pivot() const { return pivot_.value_or(anchors_ ? Vec2(0.5F) : PointOf(anchor_)); }

float Rect::Length(int axis) const {
  if (assigned_[axis]) return assigned_[axis]->length;
  const Ref<Rect> parent = Stretches(axis) ? ParentRect() : Ref<Rect>();
  if (!parent) return size_[axis];
  const Vec4 shares = AnchorShares();
  return parent->Length(axis) * (shares[axis + 2] - shares[axis]) - inset_.Total()[axis];
}

Vec2 Rect::Size() const { return {Length(0), Length(1)}; }

Area Rect::LocalArea() const {
  const Vec2 extent = Size();
  // The pivot is the origin of the object's space: a size of 200 by 100 with its pivot at (0.5, 0)
  // runs from (-100, 0) to (100, 100).
  return {-Pivot() * extent, (1.0F - Pivot()) * extent};
}

Vec2 Rect::AnchorPointIn(const Area& parent) const {
  const Vec4 shares = AnchorShares();
  // Ones and zeros that switch the insets off along an axis that does not stretch, where both ends
  // meet in one point.
  const Vec2 stretching(Stretches(0), Stretches(1));
  const Vec2 low = glm::mix(parent.min, parent.max, Vec2(shares.x, shares.y)) + inset_.Low() * stretching;
  const Vec2 high = glm::mix(parent.min, parent.max, Vec2(shares.z, shares.w)) - inset_.High() * stretching;
  return glm::mix(low, high, Pivot());
}

Vec2 Rect::LocalPositionIn(const Area& parent) const {
  Vec2 position = AnchorPointIn(parent) + at_;
  for (const int axis : {0, 1}) {
    // A span replaces both the anchor and `at_`. With the parent's edge at -200, a start of 10, a
    // length of 50 and a pivot of 0.5, the position is -165.
    if (const auto& span = assigned_[axis])
      position[axis] = parent.min[axis] + span->start + span->length * Pivot()[axis];
  }
  return position;
}

/// How far others have moved the object since it was placed. Before that, a rectangle that says nothing of its
/// position takes the object's.
Vec2 Rect::OutsideMove() const {
  const Vec2 local = Owner()->LocalPosition();
  if (placed_) return local - *placed_;
  return anchor_ == Anchor::kCenter && !anchors_ && at_ == Vec2(0) ? local : Vec2(0);
}

Vec2 Rect::AnchoredPosition() const {
  const Ref<Rect> parent = ParentRect();
  if (!parent) return at_;
  // A laid out element does not stand where `at_` says, so its offset is measured from where the
  // object is.
  const bool laid_out = assigned_[0] || assigned_[1];
  return laid_out ? Vec2(Owner()->LocalPosition()) - AnchorPointIn(parent->LocalArea()) : at_ + OutsideMove();
}

void Rect::SetAnchoredPosition(Vec2 position) {
  at_ = position;
  // Drops any outside move not yet taken in; otherwise `PlaceIn` would add it to the new position.
  placed_ = Owner()->LocalPosition();
  Place();
}

void Rect::SetLength(int axis, float length) {
  if (assigned_[axis]) {
    assigned_[axis]->length = length;
  } else if (Stretches(axis)) {
    // The insets share the difference by the pivot, which therefore stays in place. Going from 200
    // to 160 with a pivot of 0.25 adds 10 to the lower inset and 30 to the upper one.
    const float excess = Length(axis) - length;
    (axis == 0 ? inset_.left : inset_.bottom) += excess * Pivot()[axis];
    (axis == 0 ? inset_.right : inset_.top) += excess * (1 - Pivot()[axis]);
  }
  // Kept along stretched axes too, because `WantedLength` reads it, as does `Length` once the axis
  // no longer stretches.
  size_[axis] = length;
  Place();
}

void Rect::SetSize(Vec2 new_size) {
  SetWidth(new_size.x);
  SetHeight(new_size.y);
}

void Rect::SetWidth(float width) { SetLength(0, width); }

void Rect::SetHeight(float height) { SetLength(1, height); }

void Rect::SetPivot(Vec2 new_pivot) {
  pivot_ = new_pivot;
  Place();
}

void Rect::SetAnchor(Anchor new_anchor) {
  anchor_ = new_anchor;
  // `anchors_` takes precedence wherever it is set, so the new anchor would have no effect beside
  // it.
  anchors_.reset();
  Place();
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  anchors_ = Vec4(min, max);
  Place();
}

Area Rect::ScreenArea() const {
  const std::optional<Projection> projection = ProjectionOf(*Owner());
  return projection ? projection->ScreenBounds(LocalArea()) : Area();
}

Area Rect::ScreenAreaWithChildren() const {
  Area bounds = ScreenArea();
  for (const Ref<SceneObject>& child : Owner()->Children()) {
    // Looks only at direct children, and passes over those without a rectangle rather than adding
    // one.
    if (!child->IsActive() || !child->GetComponent<Rect>()) continue;
    const Area area = child->GetComponent<Rect>()->ScreenArea();
    bounds = {glm::min(bounds.min, area.min), glm::max(bounds.max, area.max)};
  }
  return bounds;
}

Vec2 Rect::ScreenToLocal(Vec2 screen_point) const {
  const std::optional<Projection> projection = ProjectionOf(*Owner());
  return projection ? projection->ToLocal(screen_point).value_or(Vec2(0)) : Vec2(0);
}

Vec2 Rect::LocalToScreen(Vec2 local_point) const {
  const std::optional<Projection> projection = ProjectionOf(*Owner());
  return projection ? projection->ToScreen(local_point).value_or(Vec2(0)) : Vec2(0);
}

void Rect::KeepOnScreen(const Area& bounds) {
  // On a screen 1000 wide, bounds from 900 to 1100 are pushed by -100. Bounds from -50 to 1200 are
  // pushed by 50, as the outer `max` lets the lower edge win.
  const Vec2 push = glm::max(glm::min(Screen::Size() - bounds.max, 0.0F), -bounds.min);
  if (push == Vec2(0)) return;
  const Ref<Rect> parent = ParentRect();
  const Rect& space = parent ? *parent : *this;
  // `ScreenToLocal` maps points, not distances, so the push is the difference between two mapped
  // points. The parent's space is used because the anchored position is measured in it.
  SetAnchoredPosition(AnchoredPosition() + space.ScreenToLocal(push) - space.ScreenToLocal(Vec2(0)));
}

float Rect::WantedLength(int axis) const {
  if (!Fits(axis)) return size_[axis];
  const Ref<Measurable> content = Owner()->GetComponent<Measurable>();
  return content ? content->PreferredLength(axis) : size_[axis];
}

void Rect::Assign(int axis, float start, float length) { assigned_[axis] = Span{start, length}; }

void Rect::RebuildLayout() {
  // Widths are settled for the whole tree before any height, so content can measure its height
  // from its final width.
  Arrange(0);
  Arrange(1);
  Place();
}

void Rect::Arrange(int axis) {
  // Runs before the children, whose stretched lengths depend on this one. A span from the parent's
  // layout takes the place of the fit.
  if (Fits(axis) && !assigned_[axis]) size_[axis] = WantedLength(axis);
  const Ref<Layout> layout = Owner()->GetComponent<Layout>();
  if (layout && layout->IsEnabled()) layout->Arrange(axis);
  ForEachChildRect(*Owner(), [&](Rect& child) {
    // Clears what an earlier layout gave, so that the child returns to its own size and place. A
    // layout that is only disabled leaves its spans in force.
    if (!layout || child.floating) child.assigned_[axis].reset();
    child.Arrange(axis);
  });
}

void Rect::Place() {
  // Without a parent rectangle the object's own position is left alone, and only what is below it
  // is placed.
  if (const Ref<Rect> parent = ParentRect()) PlaceIn(parent->LocalArea());
  PlaceChildren();
}

void Rect::PlaceIn(const Area& parent) {
  // Must come before `placed_` is overwritten, as the move is measured from it. If the object was
  // placed at x = 10 and then moved to 15, `at_` gains 5 and the object stays at 15.
  at_ += OutsideMove();
  placed_ = LocalPositionIn(parent);
  const Vec3 local = Owner()->LocalPosition();
  if (Vec2(local) != *placed_) Owner()->SetLocalPosition(Vec3(*placed_, local.z));
}

void Rect::PlaceChildren() {
  if (Owner()->Children().empty()) return;
  // Taken once for all children, since each call may climb through the parents to find the
  // lengths.
  const Area area = LocalArea();
  ForEachChildRect(*Owner(), [&](Rect& child) {
    child.PlaceIn(area);
    child.PlaceChildren();
  });
}

}  // namespace engine::ui
