/*
 * Marks where its object has been and paints the marks as a ribbon that narrows and fades towards
 * the oldest. Only the late frame adds and expires marks; Submit and Paint read them, and Paint
 * works out their age afresh.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/prelude.h"
#include "engine/render/draw_queue.h"
#include "engine/render/effects/ribbon.h"

namespace engine {
namespace {

constexpr float kLeastMarkSpacing = 0.03F;  // Metres.

}  // namespace

ENGINE_REGISTER(TrailRenderer);

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
  type.Base<Effect>();
  type.Order(kEffectOrder);
  type.Field("lifetime", &TrailRenderer::lifetime);
  type.Field("width", &TrailRenderer::width);
  type.Field("color", &TrailRenderer::color);
}

void TrailRenderer::OnEnabled() {
  Effect::OnEnabled();
  // Otherwise a band would join the place where it was disabled to the place where it is enabled
  // again.
  Clear();
}

void TrailRenderer::OnLateFrame() {
  const double now = Time::PreciseNow();
  // One expired mark stays, for the tail to fade towards.
  while (marks_.size() > 1 && now - marks_[1].time > lifetime) marks_.pop_front();
  // An object at rest adds no marks, so its trail runs down to a single one, which draws nothing.
  if (marks_.empty() || Distance(marks_.back().position, Position()) > kLeastMarkSpacing) {
    marks_.push_back({Position(), now});
  }
}

void TrailRenderer::Submit(DrawQueue& queue) {
  Bounds bounds = Bounds::Empty();
  for (const Mark& mark : marks_) bounds.Add(Bounds::Around(mark.position, Vec3(width)));
  queue.Add(*this, bounds);
}

void TrailRenderer::Paint(TriangleList& list, const View& view, const Vec3& daylight) const {
  std::vector<RibbonPoint> ribbon;
  for (const Mark& mark : marks_) {
    // Subtracted as doubles and only then narrowed, since a float loses fine steps as the time
    // grows. With a lifetime of 0.3, a mark 0.1 seconds old keeps two thirds of its width and
    // alpha.
    const float freshness = 1 - InverseLerp(0, lifetime, static_cast<float>(Time::PreciseNow() - mark.time));
    ribbon.push_back({mark.position, width * freshness, VertexColor(color.WithAlpha(color.a * freshness), daylight)});
  }
  PaintRibbon(list, ribbon, view.eye);
}

}  // namespace engine
