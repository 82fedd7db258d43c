/*
 * Works out which way a face points, cuts it into triangles and shrinks it inwards. Triangulate
 * and Inset both measure against AreaVector, so a face may lie at any tilt without being projected
 * to 2D first. Triangulate clips ears one at a time until fewer than three corners or no ears are
 * left.
 */
#include "engine/render/model/polygon.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSamePoint = 1e-6f;  ///< Metres.
// Least divisor in Inset. Corners sharper than about 53 degrees move less than a full mitre, so
// spikes do not shoot away.
constexpr float kBluntestMitre = 0.4f;

using Triangle = std::array<Vec3, 3>;

Triangle CornerAt(const Polygon& polygon, size_t index) {
  const size_t count = polygon.size();
  return {polygon[(index + count - 1) % count], polygon[index], polygon[(index + 1) % count]};
}

float Turn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) { return glm::dot(glm::cross(b - a, c - a), normal); }

/// Whether the corner can be cut off without covering any other.
bool IsEar(const Polygon& polygon, size_t index, Vec3 normal) {
  const Triangle ear = CornerAt(polygon, index);
  // Hollow corners turn negative and straight ones give 0; neither is an ear.
  if (Turn(ear[0], ear[1], ear[2], normal) <= 0) return false;
  return std::ranges::none_of(polygon, [&](Vec3 point) {
    // Points on the ear's edge count as inside, so its own corners must be skipped by value.
    return std::ranges::count(ear, point) == 0 && Turn(ear[0], ear[1], point, normal) >= 0 &&
           Turn(ear[1], ear[2], point, normal) >= 0 && Turn(ear[2], ear[0], point, normal) >= 0;
  });
}

void DropRepeats(Polygon& polygon) {
  const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < kSamePoint; };
  polygon.erase(std::unique(polygon.begin(), polygon.end(), same), polygon.end());
  // std::unique compares only neighbours in the list, not the last corner with the first.
  if (polygon.size() > 1 && same(polygon.front(), polygon.back())) polygon.pop_back();
}

}  // namespace

Vec3 AreaVector(const Polygon& polygon) {
  Vec3 sum{0};
  for (size_t i = 2; i < polygon.size(); ++i) sum += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  return sum;
}

std::vector<std::array<Vec3, 3>> Triangulate(Polygon polygon) {
  DropRepeats(polygon);
  const Vec3 normal = AreaVector(polygon);
  std::vector<Triangle> triangles;
  for (size_t index = 0; polygon.size() >= 3 && index < polygon.size();) {
    if (!IsEar(polygon, index, normal)) {
      ++index;
      continue;
    }
    triangles.push_back(CornerAt(polygon, index));
    polygon.erase(polygon.begin() + index);
    // The cut may have made an ear of an earlier corner.
    index = 0;
  }
  return triangles;
}

Polygon Inset(const Polygon& polygon, float distance) {
  const Vec3 normal = AreaVector(polygon);
  Polygon inset;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const auto [before, corner, after] = CornerAt(polygon, i);
    const Vec3 first = glm::normalize(glm::cross(normal, corner - before));
    const Vec3 second = glm::normalize(glm::cross(normal, after - corner));
    // At a right angle the dot product is 0, and the corner moves `distance` along both normals.
    inset.push_back(corner + (first + second) * distance / std::max(1 + glm::dot(first, second), kBluntestMitre));
  }
  return inset;
}

}  // namespace engine
