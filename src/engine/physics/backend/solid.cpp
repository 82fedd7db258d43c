/*
 * Builds Bullet shapes from collider descriptions and answers rays, sweeps, overlaps, closest
 * points and triangle listings for them at a pose. Rays go to exact formulas or to the mesh's
 * triangles, in the shape's own space. The other queries, bar the triangle listing, pass through
 * `ForEachPiece`, which presents a convex shape whole and a triangle mesh as thin convex
 * triangles, so each needs just a convex-against-convex test.
 */
#include "engine/physics/backend/solid.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/backend/cooked_mesh.h"
#include "engine/physics/backend/ray_shapes.h"
#include "engine/physics/collider_shape.h"

namespace engine::physics {
namespace {

constexpr btScalar kBoxRounding = 0.002;  ///< Metres taken off a box's edges.
constexpr btScalar kPadding = 0.02;       ///< Metres; beyond the reach of contacts.
constexpr btScalar kInsideTolerance = 1e-6;

/// Bullet drops a contact as soon as two boxes part, which those of a body and its floor do whenever it rests exactly.
template <class Shape>
struct Padded : Shape {
  using Shape::Shape;

  // Widens just the box that the broadphase sees; the shape itself keeps its size. `Solid::Box`
  // takes the padding off again.
  void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
    Shape::getAabb(pose, min, max);
    min -= Uniform(kPadding);
    max += Uniform(kPadding);
  }
};

std::unique_ptr<btCollisionShape> MakeBox(const btVector3& half_size) {
  auto box = std::make_unique<Padded<btBoxShape>>(half_size);
  // The margin of a Bullet box lies within its half size, so this changes the rounding and not the
  // extent.
  box->setMargin(std::min(box->getMargin(), kBoxRounding));
  return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const ColliderShape& capsule) {
  // Bullet wants the full length of the straight part, without the caps. Any axis but 0 and 2
  // gives a capsule along y.
  const btScalar length = 2 * capsule.half_height;
  if (capsule.axis == 0) return std::make_unique<Padded<btCapsuleShapeX>>(capsule.radius, length);
  if (capsule.axis == 2) return std::make_unique<Padded<btCapsuleShapeZ>>(capsule.radius, length);
  return std::make_unique<Padded<btCapsuleShape>>(capsule.radius, length);
}

// Both results borrow the mesh's tree or points, so the mesh must outlive the shape. `Solid`
// ensures that by holding `mesh_`, declared before `shape_` and hence destroyed after it.
std::unique_ptr<btCollisionShape> MakeMeshShape(CookedMesh& mesh, const btVector3& scale) {
  if (mesh.Tree()) return std::make_unique<btScaledBvhTriangleMeshShape>(mesh.Tree(), scale);
  auto hull =
      std::make_unique<Padded<btConvexPointCloudShape>>(mesh.points.data(), static_cast<int>(mesh.points.size()), scale,
                                                        /*computeAabb=*/false);
  hull->setMargin(0);  // A hull's margin lies outside it and would raise every floor.
  // Put off at construction, so that the bounds are taken with the margin already at zero.
  hull->recalcLocalAabb();
  return hull;
}

/// Hands the triangles of a concave shape on as convex pieces.
struct TriangleForwarder : btTriangleCallback {
  TriangleForwarder(const btTransform& pose, const Solid::PieceVisitor& visit) : pose(pose), visit(visit) {}

  void processTriangle(btVector3* corners, int, int index) override {
    // Lives on the stack for one visit, which is why a visitor must not keep the piece.
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    triangle.setMargin(0);
    visit({&triangle, pose}, index);
  }

  const btTransform& pose;
  const Solid::PieceVisitor& visit;
};

/// Keeps the nearest front face that a ray meets.
struct NearestTriangle : btTriangleRaycastCallback {
  NearestTriangle(const btVector3& from, const btVector3& to)
      : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int triangle) override {
    entry = {fraction, normal, triangle};
    // Bullet takes the returned fraction as the new limit, so later reports can only be nearer.
    return fraction;
  }

  std::optional<RayEntry> entry;
};

std::optional<RayEntry> EnterMesh(const CookedMesh& mesh, const btVector3& scale, const btVector3& from,
                                  const btVector3& to) {
  // Shrinks the ray instead of scaling the mesh. Fractions survive this: with scale 2, a ray from
  // 6 to 0 becomes 3 to 0, and a face at 1 (2 when scaled) is met at 2/3 either way.
  NearestTriangle nearest(from / scale, to / scale);
  if (mesh.Tree()) {
    mesh.Tree()->performRaycast(&nearest, nearest.m_from, nearest.m_to);
  } else {
    // A hull has no tree, so its faces are tried one by one and reported without a number.
    for (auto index = mesh.indices.begin(); index != mesh.indices.end(); index += 3) {
      btVector3 corners[] = {mesh.points[index[0]], mesh.points[index[1]], mesh.points[index[2]]};
      nearest.processTriangle(corners, 0, -1);
    }
  }
  // Normals scale inversely to points, or they would tilt off the surface: under scale (2, 1, 1),
  // the direction (1, 1, 0) becomes (0.5, 1, 0) before normalizing.
  if (nearest.entry) nearest.entry->normal = (nearest.entry->normal / scale).normalized();
  return nearest.entry;
}

// Whatever is neither box nor sphere is taken for a capsule. This holds because `Raycast` sends
// solids with a mesh to `EnterMesh`.
std::optional<RayEntry> EnterPrimitive(const btCollisionShape& shape, const btVector3& from, const btVector3& motion) {
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return EnterBox(from, motion, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
  }
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    return EnterSphere(from, motion, static_cast<const btSphereShape&>(shape).getRadius());
  }
  const auto& capsule = static_cast<const btCapsuleShape&>(shape);
  return EnterCapsule(from, motion, capsule.getRadius(), capsule.getHalfHeight(), capsule.getUpAxis());
}

/// The points of a convex shape that lie farthest along the 26 directions of a cube's faces, edges and corners.
std::vector<btVector3> Outline(const btConvexShape& shape) {
  std::vector<btVector3> points;
  for (int i = 0; i < 27; ++i) {
    // Reads `i` as three base-3 digits, each less one: 5 gives (1, 0, -1). The middle value, 13,
    // gives zero, which is no direction and is skipped.
    const btVector3 direction(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);  // NOLINT(bugprone-integer-division): a lattice.
    if (!direction.isZero()) points.push_back(shape.localGetSupportingVertex(direction));
  }
  return points;
}

std::vector<Vec3> WorldCorners(const CookedMesh& source, const btTransform& pose, const btVector3& scale) {
  std::vector<Vec3> corners;
  for (const int index : source.indices) corners.push_back(FromBullet(pose * (source.points[index] * scale)));
  const bool mirrored = scale.x() * scale.y() * scale.z() < 0;
  // Mirroring turns triangles inside out. Reversing the whole list restores their winding and
  // keeps the corners of a triangle together, as in a b c d e f to f e d c b a.
  if (mirrored) std::ranges::reverse(corners);
  return corners;
}

}  // namespace

std::shared_ptr<Solid> Solid::Build(const ColliderShape& description) {
  using enum ColliderShape::Kind;
  auto solid = std::make_shared<Solid>();
  switch (description.kind) {
    case kBox: solid->shape_ = MakeBox(ToBullet(description.half_size)); break;
    case kSphere: solid->shape_ = std::make_unique<Padded<btSphereShape>>(description.radius); break;
    case kCapsule: solid->shape_ = MakeCapsule(description); break;
    case kHull:
    case kTriangles:
      solid->mesh_ = CookedMesh::Get(description.mesh, description.kind == kHull);
      if (!solid->mesh_) return nullptr;
      solid->shape_ = MakeMeshShape(*solid->mesh_, ToBullet(description.mesh_scale));
      break;
  }
  return solid;
}

Aabb Solid::Box(const btTransform& pose) const {
  Aabb box;
  shape_->getAabb(pose, box.min, box.max);
  // Triangle meshes were never padded, so their box is returned as it is.
  return IsConvex() ? box.Grown(-kPadding) : box;
}

void Solid::ForEachPiece(const btTransform& pose, const Aabb& region, const PieceVisitor& visit) const {
  // A convex shape is handed over whatever the region, with -1 for its number.
  if (IsConvex()) return visit(AsConvex(pose), -1);
  Aabb local;
  // The box around a turned region is larger than the region, so visitors may get triangles that
  // lie outside it and must test for themselves.
  btTransformAabb(region.min, region.max, 0, pose.inverse(), local.min, local.max);
  TriangleForwarder forwarder(pose, visit);
  static_cast<const btConcaveShape&>(*shape_).processAllTriangles(&forwarder, local.min, local.max);
}

std::optional<Impact> Solid::Raycast(const btTransform& pose, const btVector3& from, const btVector3& to) const {
  const btVector3 start = pose.invXform(from);
  const btVector3 end = pose.invXform(to);
  const std::optional<RayEntry> entry =
      mesh_ ? EnterMesh(*mesh_, shape_->getLocalScaling(), start, end) : EnterPrimitive(*shape_, start, end - start);
  if (!entry) return std::nullopt;
  // A pose neither scales nor shears, so the fraction found in the shape's space also holds
  // between the world-space ends, and the normal needs only the rotation.
  return Impact{entry->fraction, {from.lerp(to, entry->fraction), pose.getBasis() * entry->normal, entry->triangle}};
}

std::optional<Impact> Solid::Cast(const btTransform& pose, const Convex& subject, const btVector3& motion) const {
  std::optional<Impact> nearest;
  ForEachPiece(pose, subject.Box().Swept(motion), [&](const Convex& piece, int triangle) {
    const std::optional<Impact> impact = Sweep(subject, motion, piece, /*clearance=*/0);
    // A fraction of zero means an overlap at the start. With pieces at 0.6, 0 and 0.4, the result
    // is 0.4; on a tie the first piece visited stays.
    if (!impact || impact->fraction == 0 || (nearest && nearest->fraction <= impact->fraction)) return;
    nearest = impact;
    nearest->surface.triangle = triangle;
  });
  return nearest;
}

bool Solid::Overlaps(const btTransform& pose, const Convex& subject) const {
  bool overlaps = false;
  // Exact touching counts as an overlap. After the first one, remaining pieces are visited but no
  // longer measured.
  ForEachPiece(pose, subject.Box(),
               [&](const Convex& piece, int) { overlaps = overlaps || MeasureGap(subject, piece).distance <= 0; });
  return overlaps;
}

std::optional<btVector3> Solid::ClosestSurfacePoint(const btTransform& pose, const btVector3& point) const {
  // A sphere of radius zero stands in for the point, so the convex gap test serves here too.
  const btSphereShape dot(0);
  Gap nearest{BT_LARGE_FLOAT, {}};
  // The region is the solid's whole box, since the nearest triangle may be anywhere.
  ForEachPiece(pose, Box(pose), [&](const Convex& piece, int) {
    const Gap gap = MeasureGap({&dot, Translation(point)}, piece);
    if (gap.distance < nearest.distance) nearest = gap;
  });
  // A point on the surface, within the tolerance, also counts as inside.
  if (nearest.distance <= kInsideTolerance) return std::nullopt;
  return nearest.surface.point;
}

std::vector<Vec3> Solid::Triangles(const btTransform& pose) const {
  if (mesh_) return WorldCorners(*mesh_, pose, shape_->getLocalScaling());
  // The outline already has the shape's full size, hence the scale of 1. A box comes out exact,
  // while spheres and capsules become coarse hulls.
  return WorldCorners(CookedMesh(Outline(*AsConvex(pose).shape)), pose, Uniform(1));
}

}  // namespace engine::physics
