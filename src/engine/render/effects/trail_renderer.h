#pragma once

#include <deque>

#include "engine/render/effects/effect.h"

namespace engine {

/// A band that follows its object, thinning and fading with age. It starts afresh whenever it is enabled.
class TrailRenderer : public Effect {
 public:
  float lifetime = 0.3F;  ///< Seconds.
  float width = 0.05F;
  Color color;

  static void Describe(Type<TrailRenderer>& type);

  /// Forgets the way so far, as after a teleport.
  void Clear() { marks_.clear(); }

  void Submit(DrawQueue& queue) override;
  void Paint(TriangleList& list, const View& view, const Vec3& daylight) const override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void OnEnabled() override;
  void OnLateFrame() override;

  std::deque<Mark> marks_;  ///< Oldest first.
};

}  // namespace engine
