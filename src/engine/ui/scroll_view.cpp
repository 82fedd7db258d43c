/*
 * Scrolls content within its parent by holding its offset along one axis between 0 and the
 * overflow. Drag events only add up movement, which the late frame spends, turns into fling speed
 * and applies; the wheel and SetProgress() move the content at once and cancel the fling. Both
 * paths end in ScrollTo(), which clamps.
 */
#include "engine/ui/scroll_view.h"

#include "engine/prelude.h"
#include "engine/ui/rect.h"

namespace engine::ui {

ENGINE_REGISTER(ScrollView);

namespace {

constexpr float kWheelStep = 64;       ///< Canvas units a notch.
constexpr float kFriction = 4;         ///< Of a flung list, a second.
constexpr float kVelocityFollow = 20;  ///< How quickly the fling speed follows the finger's, a second.
constexpr float kRestSpeed = 8;        ///< Canvas units a second.
constexpr float kLeastThumbShare = 0.1F;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content).Required();
  type.Field("thumb", &ScrollView::thumb);
  type.Field("horizontal", &ScrollView::horizontal);
}

Ref<Rect> ScrollView::Viewport() const { return Rect::Of(*content->Owner()->Parent()); }

float ScrollView::Range() const { return std::max(0.0F, (content->Size() - Viewport()->Size())[Axis()]); }

float ScrollView::Offset() const { return content->AnchoredPosition()[Axis()] * Direction(); }

float ScrollView::Progress() const { return InverseLerp(0, Range(), Offset()); }

void ScrollView::SetProgress(float progress) {
  // Range() reads the content's size, which layout can change, so this has to come first.
  content->RebuildLayout();
  velocity_ = 0;
  ScrollTo(progress * Range());
}

void ScrollView::ScrollTo(float offset) {
  Vec2 position = content->AnchoredPosition();
  position[Axis()] = Clamp(offset, 0, Range()) * Direction();
  if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Ref<Rect> viewport = Viewport();
  // Converting both ends of the movement and subtracting cancels the viewport's position but keeps
  // its scale.
  const Vec2 moved = viewport->ScreenToLocal(event.position) - viewport->ScreenToLocal(event.position - event.delta);
  dragged_ += moved[Axis()] * Direction();
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  velocity_ = 0;
  ScrollTo(Offset() - event.wheel * kWheelStep);
}

void ScrollView::OnDisabled() {
  dragging_ = false;
  velocity_ = 0;
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  float step = std::exchange(dragged_, 0.0F);
  if (dragging_) {
    // A frame of no length would divide by zero, so it leaves the speed as it was.
    if (seconds > 0) velocity_ = Lerp(velocity_, step / seconds, kVelocityFollow * seconds);
  } else {
    // The loss is proportional to the speed, so without a cutoff the list would creep on for long.
    velocity_ = std::abs(velocity_) < kRestSpeed ? 0 : Lerp(velocity_, 0, kFriction * seconds);
    step += velocity_ * seconds;
  }
  ScrollTo(Offset() + step);
  if (thumb) ShowThumb();
}

void ScrollView::ShowThumb() {
  const float range = Range();
  thumb->Owner()->SetActive(range > 0);
  if (range <= 0) return;
  // With a viewport of 300 and content of 1200, the range is 900 and the share 0.25; at progress 0
  // a vertical thumb then spans 0.75 to 1, the top.
  const float share = std::max(kLeastThumbShare, 1 - range / content->Size()[Axis()]);
  Vec2 low(0);
  Vec2 high(1);
  low[Axis()] = (1 - share) * (horizontal ? Progress() : 1 - Progress());
  high[Axis()] = low[Axis()] + share;
  thumb->SetAnchors(low, high);
}

}  // namespace engine::ui
