/*
 * Checks how bodies move, rest, and answer to forces, transform writes and changes of their
 * support. Walkers are capsules whose Driver sets the velocity at every physics step, while crates
 * are left to gravity and contacts. Positions are compared after a stretch of simulated time, with
 * tolerances for settling. Frames last 1/60 s but a physics step lasts 0.02 s, so the two do not
 * coincide.
 */
#include "physics_fixture.h"

namespace engine::physics_test {
namespace {

/// Drives its body as the game drives creatures.
struct Driver : Component {
  void OnPhysicsStep() override { GetComponent<RigidBody>()->SetVelocity(velocity); }
  Vec3 velocity;
};

// The capsule's centre is half its height above the object, so the walker's position is that of
// its feet. Without friction, gravity or rotation, its motion comes from the driver and from
// contacts alone.
Ref<Driver> AddWalker(Vec3 position, Vec3 velocity) {
  const Ref<SceneObject> walker = Build(R"(components:
    RigidBody: {use_gravity: false, friction: 0, lock_rotation: true}
    CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3, height: 1.8})");
  walker->SetPosition(position);
  const Ref<Driver> driver = walker->AddComponent<Driver>();
  driver->velocity = velocity;
  return driver;
}

Ref<RigidBody> AddCrate(Vec3 position) {
  const Ref<RigidBody> crate = Build<RigidBody>("components: {RigidBody: {mass: 2}, BoxCollider: {}}");
  crate->Owner()->SetPosition(position);
  return crate;
}

class RigidBodyOnFloor : public testing::TestWithParam<FloorKind> {};
INSTANTIATE_TEST_SUITE_P(, RigidBodyOnFloor, kEveryFloor);

TEST_P(RigidBodyOnFloor, AWalkerNeitherHopsNorSinksNorCatchesAtSeams) {
  AddSeamedFloor(GetParam());
  // The second walker is also pressed into the floor at 8 m/s, which must neither sink it nor slow
  // it.
  const Ref<Driver> walkers[] = {AddWalker({-15, 0, -6}, {5.3F, 0, 0.7F}), AddWalker({-15, 0, 6}, {5.3F, -8, 0.7F})};
  StepSeconds(0.2F);
  for (int frame = 0; frame < 240; ++frame) {
    const Vec3 before[] = {walkers[0]->Position(), walkers[1]->Position()};
    Step();
    for (int i = 0; i < 2; ++i) {
      ASSERT_NEAR(walkers[i]->Position().y, 0, 0.005) << i;
      // At 5.3 m/s a frame covers about 0.088 m; catching on a seam would show as a shorter step.
      ASSERT_THAT(Flat(walkers[i]->Position() - before[i]), IsNear(Flat(walkers[i]->velocity) / 60.0F, 0.002F)) << i;
    }
  }
}

TEST_P(RigidBodyOnFloor, FallingThingsComeToRestOnItHoweverFast) {
  AddSeamedFloor(GetParam());
  // At x = 0.5 the crate comes down across the joint between two strips.
  const Ref<RigidBody> crate = AddCrate({0.5F, 3, 0});
  const Ref<RigidBody> casing = AddCrate({5, 3, 0});
  const Ref<Driver> walker = AddWalker({-5, 7, 0}, {0, -40, 0});
  // Replaces the pose given above. The casing is 2 cm thick but covers 0.6 m in a physics step, so
  // checking for overlap at the end of a step alone could miss the floor.
  casing->Owner()->SetLocalPose({5, 3, 0}, Euler(20, 30, 40), {0.02F, 0.02F, 0.06F});
  casing->SetVelocity({0, -30, 0});
  StepSeconds(6);
  EXPECT_THAT(crate->Position(), IsNear(Vec3(0.5F, 0.5F, 0), 0.05F));
  EXPECT_NEAR(casing->Position().y, 0.02, 0.015);
  EXPECT_LT(Length(casing->AngularVelocity()), 0.2);
  EXPECT_THAT(walker->Position(), IsNear(Vec3(-5, 0, 0), 0.01F));
}

TEST(RigidBody, AWalkerClimbsHillsAndSlidesAlongWalls) {
  AddGrid([](float x, float) { return std::max(x, 0.0F) * 0.3F; });
  AddBox({0, 0, 2.5F}, {40, 20, 1});
  const Ref<Driver> walker = AddWalker({-3, 0, 0}, {4, -1, 2});
  StepSeconds(3);
  EXPECT_GT(walker->Position().x, 6);
  // On a slope of 0.3 the capsule's round end holds the feet about 0.013 above the surface, which
  // the tolerance covers.
  EXPECT_NEAR(walker->Position().y, walker->Position().x * 0.3, 0.03);
  // The wall's near side is at z = 2, less the radius of 0.3.
  EXPECT_NEAR(walker->Position().z, 1.7, 0.01);
  EXPECT_EQ(walker->Rotation(), kIdentity);
}

TEST(RigidBody, WritingTheTransformTeleportsWithoutSlowingAWalker) {
  const Ref<Driver> walker = AddWalker(kZero, {3, 0, 0});
  walker->GetComponent<Collider>()->SetEnabled(false);
  for (int frame = 0; frame < 120; ++frame) {
    walker->Owner()->Rotate({0, 1, 0});
    // Writes the transform in every frame while the driver moves the body. Over 120 frames, or 2
    // s, the walker must gain 1.2 m of height and still cover 3 * 2 = 6 m.
    walker->Owner()->Translate({0, 0.01F, 0});
    Step();
  }
  EXPECT_THAT(walker->Position(), IsNear(Vec3(6, 1.2F, 0), 0.13F));
  EXPECT_NEAR(walker->Owner()->EulerAngles().y, 120, 0.01);

  walker->Owner()->SetPosition({50, 0, 0});
  walker->GetComponent<RigidBody>()->MoveRotation(kIdentity);
  Step(3);
  EXPECT_THAT(walker->Position(), IsNear(Vec3(50.1F, 0, 0), 0.1F));
  EXPECT_NEAR(Angle(walker->Rotation(), kIdentity), 0, 0.1);
}

TEST(RigidBody, ForcesFollowTheirModeAndPoint) {
  const Ref<RigidBody> crate = AddCrate(kZero);
  crate->Owner()->SetRotation(Euler(0, 90, 0));
  crate->AddForce({100, 0, 0});
  crate->AddForce({0, 4, 0}, ForceMode::kImpulse);
  crate->AddLocalForce({-3, 0, 0}, ForceMode::kVelocityChange);
  // The mass is 2. The plain force acts for one step of 0.02 s: 100 / 2 * 0.02 = 1. The impulse
  // gives 4 / 2 = 2, and the quarter turn points local -x along world z, for 3.
  EXPECT_THAT(crate->Velocity(), IsNear(Vec3(1, 2, 3), 1e-4F));

  crate->AddForceAt({0, 0, 1}, {0, 0.5F, 0}, ForceMode::kImpulse);
  // A lever of 0.5 gives a torque impulse of 0.5, and the cube's inertia is 2 / 6 = 1/3. The local
  // z torque below points along world x and adds 3.
  EXPECT_THAT(crate->AngularVelocity(), IsNear(Vec3(1.5F, 0, 0), 1e-3F));
  crate->AddLocalTorque({0, 0, 1}, ForceMode::kImpulse);
  EXPECT_THAT(crate->AngularVelocity(), IsNear(Vec3(4.5F, 0, 0), 1e-3F));

  crate->SetVelocity(kZero);
  // The crate's nearest face is 2.5 away, outside the radius of 2.
  crate->AddExplosionForce(10, {-3, 0, 0}, 2, 0, ForceMode::kImpulse);
  EXPECT_EQ(crate->Velocity(), kZero);
  // The nearest face is 1 away, half the radius, which halves the impulse to 5 and gives 2.5 m/s.
  // The push comes from 2 below the centre, along (1.5, 2, 0), whose length is also 2.5.
  crate->AddExplosionForce(10, {-1.5F, 0, 0}, 2, 2, ForceMode::kImpulse);
  EXPECT_THAT(crate->Velocity(), IsNear(Vec3(1.5F, 2, 0), 1e-3F));
}

TEST(RigidBody, KinematicStateAndSupportChangeLive) {
  AddFloor();
  const Ref<RigidBody> shelf = AddCrate({0, 5, 0});
  const Ref<RigidBody> crate = AddCrate({0, 6.2F, 0});
  shelf->SetKinematic(true);
  // A kinematic body must stay exactly in place in spite of this velocity.
  shelf->SetVelocity(kUp);
  StepSeconds(5);
  EXPECT_EQ(shelf->Position(), Vec3(0, 5, 0));
  EXPECT_NEAR(crate->Position().y, 6, 0.01);

  shelf->SetKinematic(false);
  StepSeconds(5);
  EXPECT_NEAR(crate->Position().y, 1.5, 0.02);

  Destroy(shelf->Owner());  // By now the crate sleeps.
  StepSeconds(1);
  EXPECT_NEAR(crate->Position().y, 0.5, 0.02);
}

TEST(RigidBody, CollidersOnChildrenShapeTheBody) {
  AddFloor();
  const Ref<SceneObject> table = Build(R"(
    position: [0, 3, 0]
    components: {RigidBody: {}}
    children:
      - {name: Base, position: [0, -1, 0], components: {BoxCollider: {size: [3, 1, 3]}}}
      - {name: Aura, components: {SphereCollider: {radius: 9, trigger: true}}})");
  StepSeconds(2);
  // The base reaches 1.5 below the table's origin. The aura is a trigger, so it must not hold the
  // table up.
  EXPECT_NEAR(table->Position().y, 1.5, 0.01);
  // Raising the base under a resting body must set it falling again, until the base's half height
  // of 0.5 carries it.
  table->Find("Base")->SetLocalPosition(kZero);
  StepSeconds(2);
  EXPECT_NEAR(table->Position().y, 0.5, 0.01);
}

TEST(RigidBody, IgnoredLayersAndPairsPassThroughEvenWhenAlreadyTouching) {
  support::WriteContent("resources/physics.yaml",
                        "{class: PhysicsSettings, ignore: [{layers: [0], pass_through: [5]}]}");
  const Ref<Collider> floor = AddFloor();
  const Ref<RigidBody> crates[] = {AddCrate({0, 0.5F, 0}), AddCrate({3, 0.5F, 0}), AddCrate({6, 0.5F, 0}),
                                   AddCrate({9, 0.5F, 0})};
  crates[1]->Owner()->SetLayer(6);
  StepSeconds(3);
  // The crates have rested for 3 s, so contacts already made must be dropped. The first uses the
  // rule from the settings, the second a layer call, the third a pair; the fourth stays to show
  // that the floor still holds.
  crates[0]->Owner()->SetLayer(5);
  Physics::IgnoreLayerCollision(6, 0);
  Physics::IgnoreCollision(floor, crates[2]->GetComponent<Collider>());
  StepSeconds(1);
  // One second of free fall is about 4.9 m, from 0.5 to about -4.4.
  for (int i = 0; i < 3; ++i) EXPECT_LT(crates[i]->Position().y, -3) << i;
  EXPECT_NEAR(crates[3]->Position().y, 0.5, 0.01);
}

}  // namespace
}  // namespace engine::physics_test
