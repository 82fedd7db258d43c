/*
 * Shapes a solid's triangles, puts them in place and works out the poses of its copies, with
 * chance that repeats on every build. A bare shape is tapered and leaned along y, laid along its
 * axis and scaled, roughened, and only then jittered, turned and moved. The copy poses are meant
 * to be applied after all that. Counted rolls depend on how many came before, so adding or
 * reordering one changes those that follow.
 */
#include "engine/render/model/placement.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/render/model/solid_parser.h"

namespace engine {
namespace {

constexpr float kGrain = 1e-4f;  ///< Metres. Points closer than this roll alike.
const Mat4 kUnmoved{1};

std::uint32_t Mix(std::uint32_t hash, std::uint32_t value) {
  hash = (hash ^ value) * 0x9e3779b1u + 0x7f4a7c15u;
  hash = (hash ^ hash >> 15) * 0x85ebca6bu;
  return hash ^ hash >> 13;
}

std::uint32_t Mix(std::uint32_t hash, Vec3 point) {
  for (int axis = 0; axis < 3; ++axis) hash = Mix(hash, static_cast<std::uint32_t>(std::lround(point[axis] / kGrain)));
  return hash;
}

// The upper 24 bits fit a float exactly. A hash of 0 gives -1, 0x80000000 gives 0, and the largest
// stays just under 1.
float Signed(std::uint32_t hash) { return (hash >> 8) / static_cast<float>(1 << 23) - 1; }

Mat4 CopyStep(const Copies& copies, int index) {
  Vec3 axis{0};
  axis[copies.axis] = 1;
  switch (copies.kind) {
    case Copies::Kind::kRow: return glm::translate(kUnmoved, copies.step * static_cast<float>(index));
    case Copies::Kind::kRing: return glm::rotate(kUnmoved, glm::radians(copies.degrees * index), axis);
    case Copies::Kind::kMirror: break;
  }
  // For axis x the scale is (-1, 1, 1). Index 0 leaves the solid as it is, as it does in a row or
  // a ring.
  return index == 0 ? kUnmoved : glm::scale(kUnmoved, Vec3(1) - 2.f * axis);
}

Mat4 Basis(Vec3 x, Vec3 y, Vec3 z) { return Mat4(glm::mat3(x, y, z)); }

// The columns of a basis are where x, y and z go, and in each case y lands on the chosen axis. An
// extrusion along z swaps y and z, which mirrors it, so TransformFacets has to turn its triangles
// round again.
Mat4 AxisMatrix(const Solid& solid) {
  const Vec3 x{1, 0, 0};
  const Vec3 y{0, 1, 0};
  const Vec3 z{0, 0, 1};
  if (solid.shape == Shape::kExtrude) {
    return std::array{Basis(z, x, y), kUnmoved, Basis(x, z, y)}[solid.axis.value_or(2)];
  }
  return std::array{Basis(-y, x, z), kUnmoved, Basis(x, z, -y)}[solid.axis.value_or(1)];
}

void TaperAndLean(std::vector<Facet>& facets, const Solid& solid) {
  const Vec2 range = HeightRange(facets);
  // A flat shape has no height to divide by, and an empty list gives a reversed range that also
  // ends here.
  if (range.y <= range.x) return;
  for (Facet& facet : facets) {
    for (Vec3& corner : facet.corners) {
      // 0 at the bottom and 1 at the top. Halfway up, a taper of 0.5 scales by 0.75 and a lean of
      // 0.2 shifts by 0.1, so an x of 1 becomes 0.85.
      const float share = (corner.y - range.x) / (range.y - range.x);
      const Vec2 plan = Vec2(corner.x, corner.z) * glm::mix(Vec2(1), solid.taper, share) + solid.lean * share;
      corner = {plan.x, corner.y, plan.y};
    }
  }
}

void Roughen(std::vector<Facet>& facets, float distance, const SolidDice& dice) {
  if (distance == 0) return;
  for (Facet& facet : facets) {
    for (Vec3& corner : facet.corners) corner += dice.RollAt(corner) * distance;
  }
}

Mat4 Jitter(Vec3 jitter, SolidDice& dice) {
  // The fixed points only serve as labels that give shift and tilt separate rolls. The one counted
  // roll, for size, is made even when the jitter is zero, so the rolls after it stay the same.
  const Vec3 shift = dice.RollAt({1, 0, 0}) * Vec3(jitter.x, 0, jitter.x);
  const Quat tilt = Euler(dice.RollAt({0, 1, 0}) * jitter.y);
  return glm::scale(glm::translate(kUnmoved, shift) * glm::mat4_cast(tilt), Vec3(1 + dice.Roll() * jitter.z));
}

}  // namespace

SolidDice::SolidDice(const Solid& solid, int copy) : seed_(Mix(Mix(solid.seed, copy), solid.position)) {}

float SolidDice::Roll() { return Signed(Mix(seed_, ++rolls_)); }

Vec3 SolidDice::RollAt(Vec3 point) const {
  const std::uint32_t hash = Mix(seed_, point);
  return {Signed(Mix(hash, 1)), Signed(Mix(hash, 2)), Signed(Mix(hash, 3))};
}

std::string CopyPose::BoneFor(const std::string& bone) const { return other_side ? MirroredName(bone) : bone; }

std::vector<CopyPose> CopyPoses(const Solid& solid) {
  std::vector<CopyPose> poses(1);
  for (const Copies& copies : solid.copies) {
    const bool changes_side = copies.kind == Copies::Kind::kMirror && copies.axis == 0;
    std::vector<CopyPose> multiplied;
    for (int index = 0; index < copies.count; ++index) {
      for (const CopyPose& pose : poses) {
        // Multiplying on the left makes each later entry repeat the whole group so far: a row of 3
        // and then a mirror of 2 give 6 poses. Mirroring twice across x brings a copy back to its
        // own side, hence the toggle.
        multiplied.push_back({CopyStep(copies, index) * pose.matrix, pose.other_side != (changes_side && index > 0)});
      }
    }
    poses = std::move(multiplied);
  }
  return poses;
}

void PlaceFacets(std::vector<Facet>& facets, const Solid& solid, SolidDice& dice) {
  TaperAndLean(facets, solid);
  TransformFacets(facets, glm::scale(kUnmoved, solid.scale) * AxisMatrix(solid));
  // Measured before roughening, so that a rough solid sinks into the ground a little rather than standing on one
  // corner.
  const float underside = solid.stands ? HeightRange(facets).x : 0;
  Roughen(facets, solid.rough, dice);
  // Read from right to left: the underside is brought to height 0 before the turn, and the
  // position comes last.
  TransformFacets(facets, glm::translate(kUnmoved, solid.position) * Jitter(solid.jitter, dice) *
                              glm::mat4_cast(Euler(solid.turn)) * glm::translate(kUnmoved, -kUp * underside));
}

void TransformFacets(std::vector<Facet>& facets, const Mat4& matrix) {
  // A negative determinant reverses the winding. Swapping two corners restores it, and their
  // colours must go with them.
  const bool mirrors = glm::determinant(matrix) < 0;
  for (Facet& facet : facets) {
    for (Vec3& corner : facet.corners) corner = matrix * Vec4(corner, 1);
    if (!mirrors) continue;
    std::swap(facet.corners[1], facet.corners[2]);
    std::swap(facet.colors[1], facet.colors[2]);
  }
}

Vec2 HeightRange(const std::vector<Facet>& facets) {
  Vec2 range{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  for (const Facet& facet : facets) {
    for (const Vec3& corner : facet.corners) range = {std::min(range.x, corner.y), std::max(range.y, corner.y)};
  }
  return range;
}

}  // namespace engine
