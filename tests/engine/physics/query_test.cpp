/*
 * Checks raycasts, sweeps, overlaps and closest points against known geometry, along with the
 * filters that decide which colliders a query sees. Most tests place colliders, query them at once
 * without stepping, and compare with distances worked out by hand. Several change a collider
 * between two queries, so a query that answers from stale positions, layers or shapes fails.
 */
#include "physics_fixture.h"

namespace engine::physics_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PhysicsQuery, RaysHitEveryShapeExactlyAndIgnoreTheOneTheyStartIn) {
  const struct {
    Ref<Collider> collider;
    // Height of the top above the object once its scale of (1, 2, 1) is applied. The box reaches 1
    // + 1.5 = 2.5, doubled to 5. The sphere's radius grows by the largest scale, 1.5 to 3. The
    // capsule lying along Z shows its radius on top, 0.5 doubled to 1.
    float top;
  } cases[] = {
      {Build<Collider>("components: {BoxCollider: {center: [0, 1, 0], size: [1, 3, 1]}}"), 5},
      {Build<Collider>("components: {SphereCollider: {radius: 1.5}}"), 3},
      {Build<Collider>("components: {CapsuleCollider: {height: 4}}"), 4},
      {Build<Collider>("components: {CapsuleCollider: {height: 4, axis: Z}}"), 1},
      {AddMesh(Mesh::Cube(), /*convex=*/true), 1},
      {AddMesh(Mesh::Cube(), /*convex=*/false), 1},
  };
  Vec3 at(300, 0, -200);
  for (const auto& [collider, top] : cases) {
    SCOPED_TRACE(collider->Path());
    // Moves the collider away from the origin, where the later cases still wait, and clear of the
    // earlier ones.
    at.x += 10;
    collider->Owner()->SetLocalPose(at, Euler(0, 30, 0), {1, 2, 1});

    const auto hit = Physics::Raycast({at + kUp * 10.0F, kDown});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider);
    EXPECT_NEAR(hit->distance, 10 - top, 1e-4);
    EXPECT_THAT(hit->point, IsNear(at + kUp * top, 1e-4F));
    EXPECT_THAT(hit->normal, IsNear(kUp, 1e-3F));
    EXPECT_NEAR(collider->WorldBounds().max.y, top, 1e-4);
    // Ends 0.01 short of the top.
    EXPECT_FALSE(Physics::Raycast({at + kUp * 10.0F, kDown}, 9.99F - top));
    // Starts inside the shape. Even the plain triangle mesh must let the ray out, so its faces do
    // not count from behind.
    EXPECT_FALSE(Physics::Raycast({at, kUp}));
  }
}

TEST(PhysicsQuery, RaysFromEverySideAgreeWithSweptPoints) {
  const Ref<Collider> colliders[] = {AddBox(kZero, kOne), AddMesh(Mesh::Cube(), /*convex=*/true),
                                     Build<Collider>("components: {CapsuleCollider: {}}"),
                                     Build<Collider>("components: {SphereCollider: {}}")};
  Vec3 at;
  for (const Ref<Collider>& collider : colliders) {
    at.x += 100;
    collider->Owner()->SetLocalPose(at, Euler(20, 30, 40), {1, 2, 1.5F});
    for (int i = 0; i < 1000; ++i) {
      const auto phase = static_cast<float>(i);
      // Sines of growing phases give scattered but repeatable rays that start within 2 m of the
      // centre on each axis. At i = 0 the direction is zero, and both queries must agree on that
      // too.
      const Ray ray(at + glm::sin(Vec3(12.9F, 78.2F, 37.7F) * phase) * 2.0F, glm::sin(Vec3(3.1F, 5.3F, 7.9F) * phase));
      const auto hit = Physics::Raycast(ray, 9);
      const auto swept = Physics::SphereCast(ray, 1e-4F, 9);
      ASSERT_EQ(hit.has_value(), swept.has_value()) << collider->Path() << i;
      if (!hit) continue;
      ASSERT_THAT(hit->point, IsNear(swept->point, 0.01F));
      // One metre out along the normal, the nearest point of a convex shape is the hit point
      // again, which checks point and normal together.
      ASSERT_THAT(collider->ClosestPoint(hit->point + hit->normal), IsNear(hit->point, 0.005F));
    }
  }
}

TEST(PhysicsQuery, MasksTriggersAndSwitchesFilterButTheLayerMatrixDoesNot) {
  const Ref<Collider> trigger = AddBox({0, 0, 2}, kOne);
  const Ref<Collider> wall = AddBox({0, 0, 4}, kOne);
  trigger->SetTrigger(true);
  wall->Owner()->SetLayer(31);
  // The ray has no layer of its own, so this entry between the layers of trigger and wall must not
  // hide either of them.
  Physics::IgnoreLayerCollision(0, 31);
  const Ray ray(kZero, kForward);

  EXPECT_EQ(Physics::Raycast(ray)->collider, trigger);
  EXPECT_EQ(Physics::Raycast(ray, 9, kAllLayers, Triggers::kIgnore)->collider, wall);
  EXPECT_EQ(Physics::Linecast(kZero, {0, 0, 9}, LayerMask::Of(31))->collider, wall);
  // The near faces lie half a metre before the centres at 2 and 4, and the hits come nearest
  // first.
  EXPECT_THAT(Physics::RaycastAll(ray),
              ElementsAre(testing::Field(&RaycastHit::distance, 1.5F), testing::Field(&RaycastHit::distance, 3.5F)));
  EXPECT_FALSE(Physics::Raycast(ray, 0));
  EXPECT_FALSE(Physics::Raycast({kZero, kZero}));

  trigger->SetEnabled(false);
  EXPECT_EQ(Physics::Raycast(ray)->collider, wall);
  DestroyImmediately(wall->Owner());
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST(PhysicsQuery, AMaskedQueryFollowsAColliderThatMovesOrChangesItsLayer) {
  const Ref<Collider> post = AddBox({0, 0, 4}, kOne);
  const Ray ray(kZero, kForward);
  const LayerMask five = LayerMask::Of(5);
  // Nothing is on layer 5 yet. The same mask is asked again after the layer change, the move and
  // the destruction, with no step between, so whatever serves masked queries has to keep up.
  EXPECT_FALSE(Physics::Raycast(ray, 9, five));

  post->Owner()->SetLayer(5);
  EXPECT_EQ(Physics::Raycast(ray, 9, five)->collider, post);
  EXPECT_FALSE(Physics::Raycast(ray, 9, LayerMask::Of(0)));
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 4}, 0.1F, five), ElementsAre(post));

  post->Owner()->SetLocalPosition({0, 0, -4});
  EXPECT_FALSE(Physics::Raycast(ray, 9, five));
  EXPECT_EQ(Physics::Raycast({kZero, kBack}, 9, five)->collider, post);
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 4}, 0.1F, five), IsEmpty());

  DestroyImmediately(post->Owner());
  EXPECT_FALSE(Physics::Raycast({kZero, kBack}, 9, five));
  EXPECT_THAT(Physics::OverlapSphere({0, 0, -4}, 0.1F, five), IsEmpty());
}

TEST(PhysicsQuery, SeesChangesOfTheSameFrameAndNamesTheBodyAbove) {
  const Ref<SceneObject> root = Build(
      "{components: {RigidBody: {}}, children: [{name: Arm, position: [0, 0, 5], components: {BoxCollider: {}}}]}");
  const auto hit = Physics::Raycast({kZero, kForward});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, root->Child(0));
  EXPECT_EQ(hit->body, root->GetComponent<RigidBody>());

  // The quarter turn carries the arm from z = 5 to x = 5, without a step before the next query.
  root->SetRotation(Euler(0, 90, 0));
  EXPECT_FALSE(Physics::Raycast({kZero, kForward}));
  // Half of the new size is 2, so the near face stands at 5 - 2 = 3.
  hit->collider.As<BoxCollider>()->SetSize(Vec3(4));
  EXPECT_NEAR(Physics::Raycast({kZero, kRight})->distance, 3, 1e-4);
  // The arm keeps its place in the world, so the ray still hits it, but no body is above it any
  // more.
  hit->object->SetParent(nullptr);
  EXPECT_FALSE(Physics::Raycast({kZero, kRight})->body);
}

/// Looks for the ground as soon as it exists.
struct GroundProbe : Component {
  // Passes only if the floor, which is listed after the probe, already answers queries when this
  // hook runs.
  void OnCreated() override { found = Physics::Raycast({Position(), kDown}).has_value(); }
  bool found = false;
};
ENGINE_REGISTER(GroundProbe);

TEST(PhysicsQuery, CreatedHooksSeeCollidersThatComeLaterInTheTree) {
  EXPECT_TRUE(Build<GroundProbe>(R"(children:
    - {name: Probe, position: [0, 3, 0], components: {GroundProbe: {}}}
    - {name: Floor, components: {BoxCollider: {}}})")
                  ->found);
}

TEST(PhysicsQuery, AMeshHitNamesItsTriangleAndFollowsNewData) {
  const Ref<MeshCollider> grid = AddGrid([](float x, float) { return x / 2; });
  grid->Owner()->SetLocalScale({1, 2, 1});
  // The point lies in the second square of the first row, which holds triangles 2 and 3. It is 0.8
  // along x and 0.1 along z in that square, on the side of the diagonal that belongs to triangle
  // 3.
  const auto hit = Physics::Raycast({{-18.2F, 50, -19.9F}, kDown});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->triangle, 3);
  // The slope of 1/2 is doubled by the scale, so the surface climbs at 45 degrees.
  EXPECT_THAT(hit->normal, IsNear(Normalized(Vec3(-1, 1, 0)), 1e-4F));

  grid->GetMesh()->SetData(Mesh::Cube()->Data());
  // Setting the mesh it already has must leave the collider with the new data: the cube's top is
  // 0.5 * 2 = 1, where the grid reached 20.
  grid->SetMesh(grid->GetMesh());
  EXPECT_NEAR(grid->WorldBounds().max.y, 1, 1e-4);
}

TEST(PhysicsQuery, ASweptSphereHitsWhatARayMisses) {
  AddBox(kZero, kOne);
  const Ref<Collider> post = AddBox({0.8F, 0, 5}, kOne);
  // The sphere starts inside the box at the origin, which must not count as a hit. The post's near
  // edge is at x = 0.3 and z = 4.5, so contact comes sqrt(0.25 - 0.09) = 0.4 before it, at 4.1.
  const auto hit = Physics::SphereCast({kZero, kForward}, 0.5F, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, post);
  EXPECT_NEAR(hit->distance, 4.1, 0.005);
  EXPECT_THAT(hit->point, IsNear(Vec3(0.3F, 0, 4.5F), 0.005F));
  EXPECT_FALSE(Physics::SphereCast({kZero, kForward}, 0.29F, 10));
}

TEST(PhysicsQuery, OverlapsTestShapesRatherThanBounds) {
  const Ref<Collider> ground = AddGrid([](float x, float) { return x; });
  const Ref<Collider> diamond = AddBox({0, 10, 0}, Vec3(2), {0, 45, 0});
  // The sphere reaches into the diamond's bounds, which extend to 1.41 on x and z, but the nearest
  // face is 2.4 / sqrt(2) - 1 = 0.7 away.
  EXPECT_THAT(Physics::OverlapSphere({1.2F, 10, 1.2F}, 0.5F), IsEmpty());
  EXPECT_THAT(Physics::OverlapSphere({0, 10, 0}, 0.1F), ElementsAre(diamond));
  // The slope y = x passes 10 / sqrt(2) = 7.07 from this centre, within the radius of 8.
  EXPECT_THAT(Physics::OverlapSphere({0, 10, 0}, 8), ElementsAre(ground, diamond));
  // The second argument is half the size. The box's lowest corner towards the slope is at x = 1
  // and y = 1.1, just above the surface; from 1.9 it is at 0.9, just below.
  EXPECT_THAT(Physics::OverlapBox({0, 2.1F, 0}, kOne), IsEmpty());
  EXPECT_THAT(Physics::OverlapBox({0, 1.9F, 0}, kOne), ElementsAre(ground));
}

TEST(PhysicsQuery, SpheresMeetCapsulesAndSpheresExactly) {
  // A capsule from (0, -1, 0) to (0, 1, 0) of radius 0.5, turned 30 degrees about z; and a sphere of radius 0.25.
  const Ref<Collider> capsule = Build<Collider>("components: {CapsuleCollider: {radius: 0.5, height: 3}}");
  capsule->Owner()->SetLocalRotation(Euler(0, 0, 30));
  const Ref<Collider> ball = Build<Collider>("components: {SphereCollider: {radius: 0.25}}");
  ball->Owner()->SetLocalPosition({20, 0, 0});
  const Vec3 axis = Euler(0, 0, 30) * kUp;
  const Vec3 side = Euler(0, 0, 30) * kRight;
  const struct {
    const char* where;
    Vec3 centre;
    float reach;  ///< From the centre to the nearest point of the other shape's core.
    Ref<Collider> other;
  } cases[] = {
      {"beside the middle", side * 0.75F, 0.75F, capsule},
      {"beside the end", axis + kForward * 0.75F, 0.75F, capsule},
      {"beyond the end", axis * 1.75F, 0.75F, capsule},
      {"aslant past the end", -axis + Normalized(-axis - side) * 0.75F, 0.75F, capsule},
      {"by the sphere", Vec3(20, 0.5F, 0), 0.5F, ball},
  };
  for (const auto& [where, centre, reach, other] : cases) {
    SCOPED_TRACE(where);
    // Takes off the other shape's own radius. All five cases come to 0.25, so radii of 0.26 and
    // 0.24 must fall on either side of contact.
    const float touching = reach - (other == ball ? 0.25F : 0.5F);
    EXPECT_THAT(Physics::OverlapSphere(centre, touching + 0.01F), ElementsAre(other));
    EXPECT_THAT(Physics::OverlapSphere(centre, touching - 0.01F), IsEmpty());
  }
}

TEST(PhysicsQuery, ADisabledColliderCanStillBeMeasured) {
  const Ref<Collider> zone = AddMesh(Mesh::Cube(), /*convex=*/true);
  zone->SetEnabled(false);
  // Moved after being disabled, so the measurements below must follow the transform although no
  // query sees the collider.
  zone->Owner()->SetLocalPose({100, 0, 0}, kIdentity, Vec3(10));
  EXPECT_THAT(zone->WorldBounds().min, IsNear(Vec3(95, -5, -5), 1e-4F));
  EXPECT_THAT(zone->ClosestPoint({120, 1, 2}), IsNear(Vec3(105, 1, 2), 1e-4F));
  // A point inside is its own closest point and is not pushed out to the surface, even 0.1 from a
  // face.
  for (const Vec3& inside : {Vec3(100, 0, 0), Vec3(104.9F, 1.1F, -3.3F)}) EXPECT_EQ(zone->ClosestPoint(inside), inside);
}

TEST(PhysicsQuery, EveryShapeGivesTrianglesThatFaceOutwards) {
  const Ref<Collider> colliders[] = {AddBox(kZero, kOne), Build<Collider>("components: {CapsuleCollider: {}}"),
                                     AddMesh(Mesh::Cube(), /*convex=*/true), AddMesh(Mesh::Cube())};
  for (const Ref<Collider>& collider : colliders) {
    // A negative scale mirrors the shape and would turn its triangles inside out if their winding
    // were not reversed.
    collider->Owner()->SetLocalScale({-1, 2, 1});
    const std::vector<Vec3> corners = collider->WorldTriangles();
    EXPECT_GE(corners.size(), 36U);
    for (size_t i = 0; i < corners.size(); i += 3) {
      const Vec3* corner = &corners[i];
      // The shapes are convex and centred on the origin, so an outward normal has a positive dot
      // product with any corner of its triangle. A triangle without area gives 0 and fails too.
      EXPECT_GT(Dot(Cross(corner[1] - corner[0], corner[2] - corner[0]), corner[0]), 0) << collider->Path();
    }
  }
}

TEST(PhysicsQuery, ATerrainIsHitOnItsSurface) {
  Build("{position: [0, 2, 0], components: {TerrainCollider: {}, Terrain: {flats: [[10, 10, 8, 3]], layers: [{}]}}}");
  const auto hit = Physics::Raycast({{10, 50, 10}, kDown});
  ASSERT_TRUE(hit);
  // The object's height of 2 adds to the 3 given for the flat.
  EXPECT_NEAR(hit->point.y, 5, 1e-3);
}

}  // namespace
}  // namespace engine::physics_test
