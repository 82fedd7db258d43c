/*
 * Walks a CapsuleController over floors, steps, slopes, walls and rubble, and checks where it ends
 * up, what it touches and how physics bodies get past it. Walker is the component that drives it:
 * each frame it turns its velocity into one Move and records the result. AddWalker lets it land
 * before it starts walking, and the tests then step the simulation and read the Walker's fields.
 * Expected positions are sums of radius, skin and spacing.
 */
#include "engine/physics/capsule_controller.h"

#include "engine/physics/contact_listeners.h"
#include "physics_fixture.h"

namespace engine::physics_test {
namespace {

// The gap that the controller keeps from what it touches: feet rest 0.08 above a floor, and the
// axis stays 0.3 + 0.08 from a wall. No test sets it, so it has to agree with the controller's own
// value.
constexpr float kSkin = 0.08F;
// Has to match the radius in the YAML of AddWalker.
constexpr float kRadius = 0.3F;

/// Moves its controller as the first-person player does: pushed 1 m down while grounded, else falling.
struct Walker : Component, ControllerListener {
  void OnFrame() override {
    const Ref<CapsuleController> controller = GetComponent<CapsuleController>();
    // An upward velocity switches the push off, or a jump would be pressed back to the ground at
    // once.
    const bool pressed_down = controller->IsGrounded() && velocity.y <= 0;
    velocity.y = pressed_down ? 0 : velocity.y - 20 * Time::Delta();
    // The extra metre down keeps the feet on stairs and slopes that fall away. It is not part of
    // velocity, so no falling speed builds up on the ground.
    touched = controller->Move(velocity * Time::Delta() + (pressed_down ? kDown : kZero));
    // Without this it would hang under a ceiling until gravity had used up the rising speed.
    if (touched.above) velocity.y = 0;
    airborne_frames += controller->IsGrounded() ? 0 : 1;
    highest = std::max(highest, Position().y);
  }
  void OnControllerContact(const Contact& contact) override { surface = contact.normal; }

  Vec3 velocity;
  Vec3 surface;
  TouchedSides touched;
  int airborne_frames = 0;
  float highest = 0;
};

/// Lets it land, and then sets it walking.
Ref<Walker> AddWalker(Vec3 position, Vec3 velocity) {
  const Ref<SceneObject> object =
      Build("components: {CapsuleController: {center: [0, 0.9, 0], radius: 0.3, height: 1.8}}");
  object->SetPosition(position);
  const Ref<Walker> walker = object->AddComponent<Walker>();
  StepSeconds(0.5F);
  walker->velocity = velocity;
  // Clears what the landing left behind, so the counts cover the walk alone.
  walker->airborne_frames = 0;
  walker->highest = 0;
  return walker;
}

/// Ground that is level up to x = 0 and rises beyond.
void AddRamp(float degrees) {
  // At 44 degrees the ground at x = 3 is about 2.9 m high.
  AddGrid([=](float x, float) { return std::max(x, 0.0F) * std::tan(degrees * kDegToRad); });
}

class ControllerOnFloor : public testing::TestWithParam<FloorKind> {};
INSTANTIATE_TEST_SUITE_P(, ControllerOnFloor, kEveryFloor);

TEST_P(ControllerOnFloor, RisesOutOfItAndGlidesOverItsSeams) {
  AddSeamedFloor(GetParam());
  // Starts 0.1 m inside the floor and must be out, at skin height, when the first check comes.
  const Ref<Walker> walker = AddWalker({-15, -0.1F, 0}, {4.3F, 0, 1});
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    ASSERT_NEAR(walker->Position().y, kSkin, 0.003);
    // Only the level part is compared, since the push down is no part of the walk.
    ASSERT_THAT(Flat(walker->GetComponent<CapsuleController>()->Velocity()), IsNear(walker->velocity, 0.01F));
    ASSERT_THAT(walker->surface, IsNear(kUp, 1e-3F));
    ASSERT_FALSE(walker->touched.sides);
  }
  EXPECT_EQ(walker->airborne_frames, 0);
}

TEST(CapsuleController, ClimbsStepsUpToItsOffsetAtAnySpeed) {
  AddFloor();
  float lane = 0;
  for (const float height : {0.05F, 0.2F, 0.3F, 0.33F, 0.6F}) {
    for (const float speed : {0.3F, 2.5F, 8.0F}) {
      SCOPED_TRACE(fmt::format("{} m at {} m/s", height, speed));
      // Each case gets a lane of its own, 3 m apart with boxes 2 m wide, because the earlier
      // walkers stay in the scene.
      lane += 3;
      // Centred on the floor at twice the height, the box stands out by `height`. Its near face is
      // at 20.5 - 20 = 0.5.
      AddBox({20.5F, 0, lane}, {40, height * 2, 2});
      const Ref<Walker> walker = AddWalker({0, 0.1F, lane}, {speed, 0, 0});
      StepSeconds(3);
      const bool climbs = height <= 0.3F;
      EXPECT_NEAR(walker->highest, (climbs ? height : 0) + kSkin, 0.005);
      // One that climbs covers speed times 3 s. One that is stopped stands at 0.5 - 0.3 - 0.08 =
      // 0.12.
      EXPECT_NEAR(walker->Position().x, climbs ? speed * 3 : 0.5F - kRadius - kSkin, climbs ? 0.1 : 0.02);
      EXPECT_EQ(walker->airborne_frames, 0);
    }
  }
}

TEST(CapsuleController, WalksUpAndDownStairsWithoutLeavingTheGround) {
  AddFloor();
  // Box i starts at x = 0.3 i and is 0.2 i high: ten steps, each 0.3 m deep and 0.2 m high, with a
  // landing 2 m up.
  for (int i = 1; i <= 10; ++i) AddBox(Vec3(5 + 0.3 * i, 0, 0), Vec3(10, 0.4 * i, 20));
  const Ref<Walker> walker = AddWalker({-1, 0.1F, 0}, {2.5F, 0, 1});
  StepSeconds(2);
  // 2 s at 2.5 m/s lead from -1 to 4, past the last step at x = 3. The climb takes nothing off the
  // level speed.
  EXPECT_THAT(walker->Position(), IsNear(Vec3(4, 2 + kSkin, 2), 0.1F));
  walker->velocity = -walker->velocity;
  StepSeconds(2);
  EXPECT_THAT(walker->Position(), IsNear(Vec3(-1, kSkin, 0), 0.1F));
  EXPECT_EQ(walker->airborne_frames, 0);
}

TEST(CapsuleController, WalksAndStandsStillOnASlopeWithinItsLimit) {
  AddRamp(44);
  const Ref<Walker> walker = AddWalker({-1, 0.1F, 0}, {2, 0, 0.5F});
  StepSeconds(2);
  // The level speed holds on the slope too: x goes from -1 to 3 and z from 0 to 1.
  EXPECT_THAT(Flat(walker->Position()), IsNear(Vec3(3, 0, 1), 0.05F));
  EXPECT_NEAR(Angle(walker->surface, kUp), 44, 0.1);

  walker->velocity = kZero;
  const Vec3 stand = walker->Position();
  StepSeconds(3);
  // A tenth of a millimetre in three seconds, so even a slow creep down the slope fails.
  EXPECT_THAT(walker->Position(), IsNear(stand, 1e-4F));
  EXPECT_EQ(walker->airborne_frames, 0);
}

TEST(CapsuleController, ASteeperSlopeIsAWallThatCannotBeStoodOn) {
  AddRamp(55);
  const Ref<Walker> walker = AddWalker({-1, 0.1F, 0}, {3, 0, 1});
  StepSeconds(3);
  EXPECT_LT(walker->highest, kSkin + 0.01F);
  // The slope stops the motion along x only; 1 m/s along z goes on for all 3 s.
  EXPECT_NEAR(walker->Position().z, 3, 0.05);
  EXPECT_EQ(walker->airborne_frames, 0);

  walker->velocity = kZero;
  // Dropped above the slope, where the ground is about 4.3 m high, it has to slide all the way
  // down to the level part.
  walker->Owner()->SetPosition({3, 6, 0});
  StepSeconds(2);
  EXPECT_NEAR(walker->Position().y, kSkin, 0.005);
  EXPECT_TRUE(walker->touched.below);
}

TEST(CapsuleController, SlidesAlongAWallAndRestsInASharpCorner) {
  AddFloor();
  AddBox({0, 0, 1.5F}, {40, 9, 1});
  // Turned by 25 degrees against the first wall, so the two close in on the walker like a wedge.
  AddBox({6, 0, 0}, {40, 9, 1}, {0, -25, 0});
  const Ref<Walker> walker = AddWalker({-3, 0.1F, 0}, {4, 0, 2});
  StepSeconds(1);
  // After 1 s at 4 m/s x is -3 + 4 = 1, and the wall's face at z = 1 holds the axis at 1 - 0.3 -
  // 0.08 = 0.62.
  EXPECT_THAT(walker->Position(), IsNear(Vec3(1, kSkin, 1 - kRadius - kSkin), 0.01F));
  EXPECT_TRUE(walker->touched.sides);

  StepSeconds(2);
  const Vec3 corner = walker->Position();
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    // It still pushes into the corner every frame, so a jitter between the two walls would show
    // here.
    ASSERT_THAT(walker->Position(), IsNear(corner, 1e-4F));
  }
  walker->velocity = kLeft;
  StepSeconds(1);
  // Having been wedged in must not hold it: 1 s at 1 m/s takes it 1 m away.
  EXPECT_NEAR(walker->Position().x, corner.x - 1, 0.02);
}

TEST(CapsuleController, FallsOffLedgesAndStandsWedgedInACleft) {
  AddBox({-5, 0, 0}, Vec3(10));
  // A cleft with its bottom at x = 2, y = -3. Its sides rise 2 m per metre, about 63 degrees, too
  // steep to stand on singly, yet together they hold the capsule.
  AddGrid([](float x, float) { return std::abs(x - 2) * 2 - 3; });
  const Ref<Walker> walker = AddWalker({-0.5F, 5.1F, 0}, {2, 0, 0});
  // 0.7 s at 2 m/s reach x = 0.9, past the ledge that ends at 0 and still in the air.
  StepSeconds(0.7F);
  EXPECT_FALSE(walker->touched.below);
  walker->velocity.x = 0;
  StepSeconds(2);
  EXPECT_NEAR(walker->Position().x, 2, 0.02);
  EXPECT_TRUE(walker->touched.below);
}

TEST(CapsuleController, BumpsItsHeadAndPassesUnderALintelOnlyWhenLowered) {
  AddFloor();
  AddBox({0, 2.7F, 0}, {2, 1, 2});
  // The underside is at 1.7 - 0.5 = 1.2 m: too low for 1.8 m, but enough for 1 m and the skin.
  AddBox({3, 1.7F, 0}, {1, 1, 2});
  const Ref<Walker> walker = AddWalker({0, 0.1F, 0}, {0, 6, 0});
  Step(3);
  EXPECT_TRUE(walker->touched.above);
  // The first box has its underside at 2.2, so feet under a head of 1.8 m stop at 2.2 - 1.8 - 0.08
  // = 0.32.
  EXPECT_NEAR(walker->Position().y, 2.2 - 1.8 - kSkin, 0.005);

  walker->velocity = {3, 0, 0};
  StepSeconds(2);
  EXPECT_LT(walker->Position().x, 2.5);
  const Ref<CapsuleController> controller = walker->GetComponent<CapsuleController>();
  controller->SetHeight(1);
  // The centre has to go down with the height, or the shorter capsule would hang with its feet
  // above the origin.
  controller->SetCenter({0, 0.5F, 0});
  StepSeconds(1);
  EXPECT_GT(walker->Position().x, 4);
  // Looks down from above at the capsule itself: its top has to be at 1 m plus the skin under its
  // feet.
  EXPECT_NEAR(Physics::Raycast({walker->Position() + kUp * 5.0F, kDown})->point.y, 1 + kSkin, 0.005);
}

TEST(CapsuleController, StopsBodiesWithoutBeingShovedAndWalksThroughTriggers) {
  AddFloor();
  AddBox({0, 1, 1}, kOne)->SetTrigger(true);
  const Ref<Walker> walker = AddWalker({0, 0.1F, 0}, kZero);
  const Ref<RigidBody> ram =
      Build<RigidBody>("{position: [-3, 1, 0], components: {RigidBody: {use_gravity: false}, SphereCollider: {}}}");
  ram->SetVelocity({4, 0, 0});
  StepSeconds(2);
  // The ball's 0.5 and the walker's 0.3 make 0.8: a body stops at the capsule itself, with no skin
  // between.
  EXPECT_NEAR(ram->Position().x, -0.8, 0.05);
  EXPECT_THAT(walker->Position(), IsNear(Vec3(0, kSkin, 0), 0.005F));

  walker->velocity = {0, 0, 3};
  // The trigger lies across this way, from z = 0.5 to 1.5, and must not slow it.
  StepSeconds(1);
  EXPECT_NEAR(walker->Position().z, 3, 0.05);
}

TEST(CapsuleController, KeepsItsSpacingFromBodiesOfSpacedLayersAndTheyFromIt) {
  constexpr float kSpacing = 0.3F;
  constexpr float kPostRadius = 0.5F;
  AddFloor();
  const auto post_on = [](int layer, Vec3 position) {
    const Ref<RigidBody> post = Build<RigidBody>(
        "{components: {RigidBody: {use_gravity: false, lock_rotation: true}, CapsuleCollider: {center: [0, 1.1, 0]}}}");
    post->Owner()->SetLayer(layer);
    post->Owner()->SetPosition(position);
    return post;
  };
  const Ref<RigidBody> spaced = post_on(5, {0, 0, 2});
  const Ref<RigidBody> plain = post_on(6, {0, 0, -2});
  const Ref<Walker> walker = AddWalker({0, 0.1F, 0}, {0, 0, 3});
  const Ref<CapsuleController> controller = walker->GetComponent<CapsuleController>();
  controller->spaced_layers = LayerMask::Of(5);
  controller->spacing = kSpacing;
  // 0.5 + 0.3 + 0.08 + 0.3 = 1.18, so the walker stops at z = 0.82 before the spaced post, while
  // the plain one lets it come to 0.88.
  const float spaced_gap = kPostRadius + kRadius + kSkin + kSpacing;
  StepSeconds(1);
  EXPECT_NEAR(walker->Position().z, 2 - spaced_gap, 0.01);
  EXPECT_THAT(spaced->Position(), IsNear(Vec3(0, 0, 2), 0.005F));

  walker->velocity = {0, 0, -3};
  StepSeconds(2);
  EXPECT_NEAR(walker->Position().z, -2 + kPostRadius + kRadius + kSkin, 0.01);
  EXPECT_THAT(plain->Position(), IsNear(Vec3(0, 0, -2), 0.005F));

  // A body of a spaced layer that runs at it stops as far off, and slides past.
  walker->velocity = kZero;
  const Vec3 stand = walker->Position();
  const Ref<RigidBody> ram = post_on(5, stand + Vec3(3, 0, 0.2F));
  for (int frame = 0; frame < 60; ++frame) {
    // Set anew before each step, since a contact would otherwise take the speed away and end the
    // push.
    ram->SetVelocity({-4, 0, 0});
    Step();
  }
  EXPECT_NEAR(Length(Flat(ram->Position() - stand)), spaced_gap, 0.02);
  EXPECT_THAT(walker->Position(), IsNear(stand, 0.005F));
  for (int frame = 0; frame < 60; ++frame) {
    ram->SetVelocity({0, 0, 3});
    Step();
  }
  EXPECT_GT(ram->Position().z, stand.z + 2);
}

constexpr float kEnemySpacing = 0.32F;

/// A walker that stands still at `place` and keeps `spacing` from layer 5.
Ref<CapsuleController> AddStandingWalker(Vec3 place, float spacing) {
  const Ref<CapsuleController> controller = AddWalker(place + kUp * 0.1F, kZero)->GetComponent<CapsuleController>();
  controller->spaced_layers = LayerMask::Of(5);
  controller->spacing = spacing;
  return controller;
}

/// A frictionless body of layer 5, as enemies and creatures are.
Ref<RigidBody> AddSlipperyBody(std::string_view settings, std::string_view collider, Vec3 position) {
  const Ref<RigidBody> body =
      Build<RigidBody>(fmt::format("{{components: {{RigidBody: {{friction: 0, {}}}, {}}}}}", settings, collider));
  body->Owner()->SetLayer(5);
  body->Owner()->SetPosition(position);
  return body;
}

/// What a body that a motor drives past a standing walker makes of a second.
struct Pass {
  // Taken along x, as the line to the walker runs along z.
  float sideways = 0;         ///< Metres made across the line that it started on.
  float nearest = kInfinity;  ///< Metres between its axis and the walker's.
};

/// Drives a body at 3 m/s from just beyond the spacing, 1.01 m behind a walker at `place`, `heading` degrees off the
/// line to him.
Pass DriveAtWalker(Vec3 place, float heading, float spacing) {
  const Ref<CapsuleController> walker = AddStandingWalker(place, spacing);
  const Vec3 stand = walker->Owner()->Position();
  const Ref<RigidBody> body =
      AddSlipperyBody("use_gravity: false, lock_rotation: true",
                      "CapsuleCollider: {center: [0, 1, 0], radius: 0.3, height: 1.8}", stand + kBack * 1.01F);
  const Vec3 start = body->Position();
  const Vec3 velocity = Euler(0, heading, 0) * kForward * 3.0F;
  Pass pass;
  for (int frame = 0; frame < 60; ++frame) {
    body->SetVelocity(velocity);
    Step();
    pass.nearest = std::min(pass.nearest, Length(Flat(body->Position() - stand)));
  }
  pass.sideways = body->Position().x - start.x;
  EXPECT_THAT(walker->Owner()->Position(), IsNear(stand, 0.005F));
  Destroy(body->Owner());
  Destroy(walker->Owner());
  // Lets both leave the world before the next drive puts new ones in the same place.
  Step();
  return pass;
}

TEST(CapsuleController, BodiesSlideRoundItsSpacingAsTheyWouldRoundItself) {
  AddFloor();
  const float clearance = 0.3F + kSkin + kEnemySpacing + kRadius;
  for (const float heading : {30.0F, 45.0F, 60.0F, 80.0F}) {
    SCOPED_TRACE(fmt::format("{} degrees off the line to the walker", heading));
    const Pass spaced = DriveAtWalker(kZero, heading, kEnemySpacing);
    const Pass unspaced = DriveAtWalker(kZero, heading, 0);
    fmt::print("{} degrees: {:.2f} m sideways, {:.2f} m without spacing; nearest {:.3f} m\n", heading, spaced.sideways,
               unspaced.sideways, spaced.nearest);
    // Spacing makes the obstacle wider but must not make it sticky: a body held up at its edge
    // would fall behind the unspaced one.
    EXPECT_NEAR(spaced.sideways, unspaced.sideways, 0.25F);
    EXPECT_GE(spaced.nearest, clearance - 0.005F);
  }
}

TEST(CapsuleController, ABodyDroppedOnItsHeadSlidesOffItsSpacingToTheGround) {
  constexpr float kBall = 0.25F;
  AddFloor();
  const Ref<CapsuleController> walker = AddStandingWalker(kZero, kEnemySpacing);
  // Dropped 0.15 m off the axis, so there is a side for it to slide to.
  const Ref<RigidBody> body =
      AddSlipperyBody("mass: 20", fmt::format("SphereCollider: {{radius: {}}}", kBall), {0.15F, 3.5F, 0});
  StepSeconds(3);
  // Resting on the ground puts the ball's centre one radius up; a ball caught on the head or the
  // spacing would stay higher.
  EXPECT_NEAR(body->Position().y, kBall, 0.02F);
  // 0.3 + 0.08 + 0.32 + 0.25 = 0.95 m from axis to axis.
  EXPECT_GE(Length(Flat(body->Position() - walker->Owner()->Position())),
            kRadius + kSkin + kEnemySpacing + kBall - 0.005F);
}

TEST(CapsuleController, NeverEntersOrSticksInRubble) {
  AddGrid([](float x, float z) { return 0.4F * std::sin(x * 1.3F) * std::cos(z * 0.9F); });
  for (int i = 0; i < 120; ++i) {
    // Sines of large multiples scatter the boxes, yet give the same rubble in every run.
    const Vec3 noise(std::sin(i * 12.9F), std::sin(i * 78.2F), std::sin(i * 37.7F));
    AddBox({noise.x * 9, noise.y * 0.6F, noise.z * 9}, glm::abs(noise) + 0.2F, noise * 900.0F);
  }
  const Ref<Walker> walker = AddWalker({0, 3, 0}, kZero);
  int longest_fall = 0;
  for (int frame = 0; frame < 6000; ++frame) {
    if (frame % 40 == 0) {
      // Each 40 frames turn the heading by 92 degrees. The pull of 0.08 per metre back to the
      // middle keeps it in the rubble, which reaches 9 m out.
      const Vec3 heading = Euler(0, static_cast<float>(frame) * 2.3F, 0) * kForward - Flat(walker->Position()) * 0.08F;
      // Every 200 frames it jumps at 6 m/s if it stands on something; otherwise its vertical speed
      // is kept.
      walker->velocity = heading * 5.0F + kUp * (frame % 200 == 0 && walker->touched.below ? 6 : walker->velocity.y);
    }
    Step();
    // Walker only ever adds to this count, so clearing it on each touch of ground makes it the
    // length of the present fall.
    if (walker->touched.below) walker->airborne_frames = 0;
    longest_fall = std::max(longest_fall, walker->airborne_frames);
    for (const float height : {kRadius, 0.9F, 1.8F - kRadius}) {
      // Three spheres along the capsule, at 0.3, 0.9 and 1.5 m, may find one collider, the
      // walker's own. A second one would mean that it is inside something.
      ASSERT_EQ(Physics::OverlapSphere(walker->Position() + kUp * height, kRadius).size(), 1U) << frame;
    }
  }
  // A walker stuck without ground under it would go on counting and pass this limit.
  EXPECT_LT(longest_fall, 70);
}

TEST(CapsuleController, LeavesAPostThatItStandsInSidewaysEvenOnItsAxis) {
  AddFloor();
  Build("{position: [0, 1.5, 0], components: {CapsuleCollider: {radius: 0.5, height: 3}}}");
  const Ref<Walker> walker = AddWalker({0, 0.1F, 0}, kZero);
  // Both axes coincide, so the overlap points to no side. It must still come out by at least 0.5 +
  // 0.3 m and, as the next check asks, not over the top of the 3 m post.
  EXPECT_GT(Length(Flat(walker->Position())), 0.5F + kRadius);
  EXPECT_LT(walker->Position().y, 0.2F);
}

}  // namespace
}  // namespace engine::physics_test
