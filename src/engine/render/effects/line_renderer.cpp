/*
 * Draws a band through a given list of points by placing them in the world and handing them to
 * PaintRibbon. Submit and Paint both convert through InWorld, so the bounds match what is painted.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/prelude.h"
#include "engine/render/draw_queue.h"
#include "engine/render/effects/ribbon.h"

namespace engine {

ENGINE_REGISTER(LineRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
  type.Base<Effect>();
  type.Field("points", &LineRenderer::points);
  type.Field("world_space", &LineRenderer::world_space);
  type.Field("width", &LineRenderer::width);
  type.Field("color", &LineRenderer::color);
}

void LineRenderer::Submit(DrawQueue& queue) {
  Bounds bounds = Bounds::Empty();
  for (const Vec3& point : points) bounds.Add(Bounds::Around(InWorld(point), Vec3(width)));
  queue.Add(*this, bounds);
}

void LineRenderer::Paint(TriangleList& list, const View& view, const Vec3& daylight) const {
  std::vector<RibbonPoint> ribbon;
  // Fewer than two points draw nothing, as PaintRibbon makes a quad for each neighbouring pair.
  for (const Vec3& point : points) ribbon.push_back({InWorld(point), width, VertexColor(color, daylight)});
  PaintRibbon(list, ribbon, view.eye);
}

}  // namespace engine
