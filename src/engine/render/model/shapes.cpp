/*
 * Builds the faces of a Solid's shape, with ShapeFaces choosing the builder. Boxes, prisms,
 * lathes, extrusions and limbs are stacks of rings: cross-sections with equal corner counts, which
 * Skin joins with quads and ClosedSkin also caps. A radius or cut of 0 leaves repeated corners or
 * faces without area, which Triangulate drops. Leaves and sheets have no thickness and come as
 * triangles back to back.
 */
#include "engine/render/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/model/solid.h"

namespace engine {
namespace {

using Faces = std::vector<ShapeFace>;
using Profile = std::vector<Vec3>;  ///< Radius in x, height in y.

// The counts down to kTorusRings apply where the solid sets none of its own.
constexpr int kRoundSides = 8;
constexpr int kLimbSides = 6;
constexpr int kDomeRings = 3;
constexpr int kTorusSides = 10;
constexpr int kTorusRings = 4;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// Reversing the order of the corners makes the face point the other way.
Polygon Reversed(Polygon polygon) {
  std::ranges::reverse(polygon);
  return polygon;
}

/// Joins each ring to the next. Every ring has as many corners, and faces the way that the rings advance.
Faces Skin(const std::vector<Polygon>& rings) {
  Faces faces;
  for (size_t ring = 1; ring < rings.size(); ++ring) {
    const Polygon& lower = rings[ring - 1];
    const Polygon& upper = rings[ring];
    for (size_t i = 0; i < lower.size(); ++i) {
      const size_t next = (i + 1) % lower.size();
      faces.push_back({{lower[i], lower[next], upper[next], upper[i]}});
    }
  }
  return faces;
}

// Needs at least one ring. The rings face the way they advance, so the first must be turned round
// to face out of the bottom, while the last already faces out of the top.
Faces ClosedSkin(const std::vector<Polygon>& rings) {
  Faces faces = Skin(rings);
  faces.push_back({Reversed(rings.front()), End::kBottom});
  faces.push_back({rings.back(), End::kTop});
  return faces;
}

/// A ring in the plane of `across` and `front`, with a flat side to the front.
Polygon Circle(Vec3 center, Vec3 across, Vec3 front, int sides) {
  Polygon ring;
  for (int i = 0; i < sides; ++i) {
    // The half step puts the first and last corners on either side of `front`. With four sides the
    // angles are 45, 135, 225 and 315 degrees. The ring faces along cross(front, across).
    const float angle = (i + 0.5f) * kFullTurn / sides;
    ring.push_back(center + across * std::sin(angle) + front * std::cos(angle));
  }
  return ring;
}

/// A level rectangle with its corners cut off by `cut`.
Polygon Rectangle(float half_x, float y, float half_z, float cut = 0) {
  // There are eight corners even when `cut` is 0 and they coincide in pairs, so that bevelled and
  // plain rectangles can be joined by Skin.
  return {{half_x - cut, y, half_z},  {half_x, y, half_z - cut},  {half_x, y, cut - half_z},
          {half_x - cut, y, -half_z}, {cut - half_x, y, -half_z}, {-half_x, y, cut - half_z},
          {-half_x, y, half_z - cut}, {cut - half_x, y, half_z}};
}

Polygon Shifted(Polygon polygon, Vec3 offset) {
  for (Vec3& corner : polygon) corner += offset;
  return polygon;
}

Faces Box(Vec3 half, float bevel) {
  // The bevel stops at the smallest half size, or the rings would cross over. Half sizes of 0.5,
  // 0.5 and 0.1 with a bevel of 0.2 give a cut of 0.1.
  const float cut = std::min({bevel, half.x, half.y, half.z});
  return ClosedSkin({Rectangle(half.x - cut, -half.y, half.z - cut), Rectangle(half.x, cut - half.y, half.z, cut),
                     Rectangle(half.x, half.y - cut, half.z, cut), Rectangle(half.x - cut, half.y, half.z - cut)});
}

Faces Prism(Vec3 half, float ridge_z) {
  // The upper ring has no depth and so collapses into the ridge line. A `ridge_z` of 0 centres it,
  // and -half.z puts it above the back edge, which makes that side upright.
  return ClosedSkin({Rectangle(half.x, -half.y, half.z), Shifted(Rectangle(half.x, half.y, 0), {0, 0, ridge_z})});
}

// The profile starts at the bottom, since its first point becomes the cap that faces down and its
// last the one that faces up. `depth_share` scales the radius in z only, for oval cross-sections.
Faces Lathe(const Profile& profile, int sides, float depth_share = 1) {
  std::vector<Polygon> rings;
  for (const Vec3& point : profile) {
    rings.push_back(Circle({0, point.y, 0}, {point.x, 0, 0}, {0, 0, point.x * depth_share}, sides));
  }
  return ClosedSkin(rings);
}

Profile CylinderProfile(float radius, float half_height, float bevel) {
  const float cut = std::min({bevel, radius, half_height});
  return {{radius - cut, -half_height, 0},
          {radius, cut - half_height, 0},
          {radius, half_height - cut, 0},
          {radius - cut, half_height, 0}};
}

/// The part of an ellipsoid from its top down to `reach` radians from the top.
Faces Ellipsoid(Vec3 radii, float reach, int sides, int rings) {
  Profile profile;
  // Counts down because Lathe wants the bottom first. `rings` is the number of bands, so there is
  // one circle more: a sphere with 2 has circles at the bottom pole, the equator and the top.
  for (int ring = rings; ring >= 0; --ring) {
    const float angle = reach * ring / rings;
    // The sine of a rounded half turn can come out just below 0, and a negative radius would turn
    // the ring inside out.
    profile.push_back({radii.x * std::max(std::sin(angle), 0.f), radii.y * std::cos(angle), 0});
  }
  return Lathe(profile, sides, radii.x > 0 ? radii.z / radii.x : 0);
}

Faces Icosahedron() {
  constexpr int kSides = 5;
  // With this height and a ring radius of twice as much, the corners lie at distance 1 from the
  // centre: 1/5 + 4/5 = 1.
  const float height = 1 / std::sqrt(5.f);
  const Polygon upper = Circle({0, height, 0}, {2 * height, 0, 0}, {0, 0, 2 * height}, kSides);
  Faces faces;
  for (int i = 0; i < kSides; ++i) {
    const Vec3& a = upper[i];
    const Vec3& b = upper[(i + 1) % kSides];
    // The lower ring is the upper one mirrored through the centre. For i = 0, `a` is at 36
    // degrees, `b` at 108, and corner 3 at 252 lands on 72 when negated, midway below them.
    const Vec3 below = -upper[(i + 3) % kSides];
    for (const Polygon& face : {Polygon{a, b, kUp}, Polygon{b, a, below}}) {
      faces.push_back({face});
      // The opposite face. Negating the corners keeps the direction of their cross product, so
      // their order is reversed to face outwards. Five rounds of four faces make the twenty.
      faces.push_back({{-face[2], -face[1], -face[0]}});
    }
  }
  return faces;
}

/// Splits each triangle of a unit sphere in four.
Faces Subdivided(const Faces& faces) {
  Faces finer;
  for (const ShapeFace& face : faces) {
    for (const auto& [a, b, c] : Triangulate(face.corners)) {
      // Normalizing lifts the middle of each edge onto the sphere. Triangles that share an edge
      // get the same point, so no cracks open between them.
      const Vec3 ab = glm::normalize(a + b);
      const Vec3 bc = glm::normalize(b + c);
      const Vec3 ca = glm::normalize(c + a);
      finer.insert(finer.end(), {{{a, ab, ca}}, {{b, bc, ab}}, {{c, ca, bc}}, {{ab, bc, ca}}});
    }
  }
  return finer;
}

Faces Blob(Vec3 radii, int detail) {
  // Odd details start from 20 triangles and even ones from an octahedron's 8; from 2 on they are
  // split once. Details 0 to 3 thus give 8, 20, 32 and 80 triangles.
  Faces faces = detail % 2 == 1 ? Icosahedron() : Ellipsoid(Vec3(1), kFullTurn / 2, 4, 2);
  if (detail >= 2) faces = Subdivided(faces);
  // Stretching comes last because Subdivided relies on a unit sphere.
  for (ShapeFace& face : faces) {
    for (Vec3& corner : face.corners) corner *= radii;
  }
  return faces;
}

Faces Torus(float radius, float thickness, float arc_degrees, int sides, int rings) {
  const bool whole = arc_degrees >= 360;
  std::vector<Polygon> sections;
  for (int i = 0; i <= sides; ++i) {
    // A whole ring wraps its last section onto the first, so Skin closes the seam and no caps are
    // needed. With 10 sides the sections stand at 18, 54 and so on to 342 degrees, then 18 again.
    // An arc runs from 0 to its full angle, both included.
    const float angle = whole ? (i % sides + 0.5f) * kFullTurn / sides : glm::radians(arc_degrees) * i / sides;
    const Vec3 outward{std::sin(angle), 0, std::cos(angle)};
    sections.push_back(Circle(outward * radius, outward * thickness, kUp * thickness, rings));
  }
  return whole ? Skin(sections) : ClosedSkin(sections);
}

Faces Extrusion(const std::vector<Vec3>& points, float depth, float bevel) {
  Polygon outline;
  for (const Vec3& point : points) {
    const Vec3 corner{point.x, 0, point.y};
    // Drops a repeated point wherever it comes, such as a closing one, as Inset cannot take the
    // direction of an edge without length.
    if (std::ranges::count(outline, corner) == 0) outline.push_back(corner);
  }
  if (AreaVector(outline).y == 0) return {};
  // The outline may be given in either order; here it is made to face up, the way that the rings
  // advance.
  if (AreaVector(outline).y < 0) outline = Reversed(outline);
  const Polygon face = Inset(outline, bevel);
  const Vec3 to_face = kUp * depth / 2.f;
  // A depth of 0.1 and a bevel of 0.02 put the faces at 0.05 and the full outline at 0.03 on
  // either side of the middle. A bevel over half the depth brings both outlines together in the
  // middle.
  const Vec3 to_edge = kUp * std::max(depth / 2 - bevel, 0.f);
  return ClosedSkin(
      {Shifted(face, -to_face), Shifted(outline, -to_edge), Shifted(outline, to_edge), Shifted(face, to_face)});
}

/// A cut across a limb or leaf: its two half axes.
struct Section {
  Vec3 center;
  Vec3 across;
  Vec3 front;
};

/// The radii are spread evenly over the points.
float RadiusAt(const std::vector<float>& radii, float share) {
  // Needs at least one radius. Radii 0.1, 0.06 and 0.02 at share 0.75 give place 1.5, halfway
  // between the last two: 0.04.
  const float place = share * (radii.size() - 1);
  const size_t index = static_cast<size_t>(place);
  return std::lerp(radii[index], radii[std::min(index + 1, radii.size() - 1)], place - index);
}

std::vector<Section> Sections(const Solid& solid) {
  constexpr float kNearlyParallel = 0.95f;
  const std::vector<Vec3>& path = solid.measures;
  // The path needs two points or more, because the share of the way along it is divided by `last`.
  const size_t last = path.size() - 1;
  std::vector<Section> sections;
  Vec3 across{1, 0, 0};
  for (size_t i = 0; i <= last; ++i) {
    // Inner points take the direction from the point before to the point after, so a bend is cut
    // evenly; the two ends have only one neighbour.
    const Vec3 run = path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0];
    const Vec3 along = run == Vec3(0) ? kUp : glm::normalize(run);
    // Too little would be left of `across` once its part along the path is removed, so it is first
    // given a quarter turn about y.
    if (std::abs(glm::dot(along, across)) > kNearlyParallel) across = {across.z, across.y, -across.x};
    // Carrying the direction on from the section before keeps the tube from twisting.
    across = glm::normalize(across - along * glm::dot(along, across));
    const float radius = RadiusAt(solid.radii, static_cast<float>(i) / last);
    // This order of the cross product makes a Circle on these axes face along the path, as
    // ClosedSkin needs.
    sections.push_back({path[i], across * radius, glm::cross(across, along) * radius});
  }
  return sections;
}

Faces Limb(const Solid& solid) {
  std::vector<Polygon> rings;
  for (const Section& cut : Sections(solid)) {
    rings.push_back(Circle(cut.center, cut.across, cut.front * solid.flat, solid.sides.value_or(kLimbSides)));
  }
  return ClosedSkin(rings);
}

/// Triangulated first, so that both sides of a warped face fold the same way.
void AddTwoSided(Faces& faces, const Polygon& polygon) {
  for (const auto& [a, b, c] : Triangulate(polygon)) {
    faces.insert(faces.end(), {{{a, b, c}, End::kNone, Side::kFront}, {{c, b, a}, End::kNone, Side::kBack}});
  }
}

Faces Leaf(const Solid& solid) {
  const std::vector<Section> sections = Sections(solid);
  const auto edge = [&](const Section& cut, float side) {
    // The edges lie one radius to each side and drop behind the centre line by `fold` times the
    // radius.
    return cut.center + cut.across * side - cut.front * solid.fold;
  };
  Faces faces;
  for (size_t i = 1; i < sections.size(); ++i) {
    const Section& from = sections[i - 1];
    const Section& to = sections[i];
    if (solid.fold == 0) {
      AddTwoSided(faces, {edge(from, -1), edge(from, 1), edge(to, 1), edge(to, -1)});
      continue;
    }
    // A folded leaf is two halves that meet at the centre line.
    for (float side : {-1.f, 1.f}) AddTwoSided(faces, {from.center, edge(from, side), edge(to, side), to.center});
  }
  return faces;
}

Faces Sheet(const Polygon& corners) {
  Faces faces;
  AddTwoSided(faces, corners);
  return faces;
}

}  // namespace

std::vector<ShapeFace> ShapeFaces(const Solid& solid) {
  // Boxes, wedges and roofs take full sizes, spheres, domes and blobs take radii, and cylinders
  // and cones take a radius and a full height: 0.5,2 is a cylinder one metre across, from y = -1
  // to 1.
  const Vec3 size = solid.measures.empty() ? Vec3(0) : solid.measures.front();
  const int sides = solid.sides.value_or(kRoundSides);
  switch (solid.shape) {
    case Shape::kBox: return Box(size / 2.f, solid.bevel);
    case Shape::kWedge: return Prism(size / 2.f, -size.z / 2);
    case Shape::kRoof: return Prism(size / 2.f, 0);
    case Shape::kCylinder: return Lathe(CylinderProfile(size.x, size.y / 2, solid.bevel), sides);
    case Shape::kCone: return Lathe({{size.x, -size.y / 2, 0}, {0, size.y / 2, 0}}, sides);
    // The default of 8 sides gives 5 rings.
    case Shape::kSphere: return Ellipsoid(size, kFullTurn / 2, sides, solid.rings.value_or(sides / 2 + 1));
    case Shape::kDome: return Ellipsoid(size, kFullTurn / 4, sides, solid.rings.value_or(kDomeRings));
    case Shape::kBlob: return Blob(size, solid.detail);
    case Shape::kTorus:
      return Torus(size.x, size.y, solid.arc, solid.sides.value_or(kTorusSides), solid.rings.value_or(kTorusRings));
    case Shape::kLathe: return Lathe(solid.measures, sides);
    case Shape::kExtrude: return Extrusion(solid.measures, solid.depth, solid.bevel);
    case Shape::kLimb: return Limb(solid);
    case Shape::kLeaf: return Leaf(solid);
    case Shape::kSheet: return Sheet(solid.measures);
    // A solid that places another model has no faces of its own.
    case Shape::kModel: break;
  }
  return {};
}

}  // namespace engine
