#pragma once

#include <vector>

#include "engine/render/effects/effect.h"

namespace engine {

/// A band through a list of points that always faces the camera.
class LineRenderer : public Effect {
 public:
  std::vector<Vec3> points;
  bool world_space = false;  ///< Otherwise the points move with the object.
  float width = 0.05F;
  Color color;

  static void Describe(Type<LineRenderer>& type);

  void Submit(DrawQueue& queue) override;
  void Paint(TriangleList& list, const View& view, const Vec3& daylight) const override;

 private:
  Vec3 InWorld(const Vec3& point) const { return world_space ? point : Owner()->PointToWorld(point); }
};

}  // namespace engine
