#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/model/solid.h"

namespace engine {

/// Repeatable chance for one copy of one solid. It leaves the game's generator alone, since a model is built whenever
/// it is first seen.
class SolidDice {
 public:
  SolidDice(const Solid& solid, int copy);

  /// From -1 to 1.
  float Roll();
  /// Three rolls that depend only on the point, so that faces which share a corner stay joined.
  Vec3 RollAt(Vec3 point) const;

 private:
  std::uint32_t seed_;
  std::uint32_t rolls_ = 0;
};

/// Where one copy of a solid goes, relative to the first.
struct CopyPose {
  Mat4 matrix{1};
  bool other_side = false;  ///< Mirrored from left to right.

  /// The bone that carries this copy of a solid on `bone`.
  std::string BoneFor(const std::string& bone) const;
};

std::vector<CopyPose> CopyPoses(const Solid& solid);

/// Bends a bare shape as its solid asks, and puts it where the first copy stands.
void PlaceFacets(std::vector<Facet>& facets, const Solid& solid, SolidDice& dice);

/// Moves the facets, keeping their fronts outward under a mirroring matrix.
void TransformFacets(std::vector<Facet>& facets, const Mat4& matrix);

/// The lowest and the highest corner's height.
Vec2 HeightRange(const std::vector<Facet>& facets);

}  // namespace engine
