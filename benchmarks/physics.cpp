/*
 * Measures two costs of physics: a frame with many static colliders against one with a tenth as
 * many, and a raycast through the engine against the same cast on Bullet alone. Both raycast sides
 * lay out their boxes with the same position function and fire the same list of shots, so they
 * differ only in the layer under test. Worlds are built before the timed loop starts.
 */
#include <btBulletCollisionCommon.h>

#include <deque>

#include "budget.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "support/fixture.h"

namespace {

using namespace engine;

constexpr int kBoxesPerRow = 100;
constexpr float kBoxSpacing = 3;
constexpr int kPacers = 50;
constexpr int kRaycastBoxes = 10000;
constexpr float kRayLength = 50;

// Fills rows along x, then moves on along z. Index 250 is column 50 of row 2, at (150, 0, 6).
Vec3 BoxPosition(int index) { return Vec3(index % kBoxesPerRow, 0, index / kBoxesPerRow) * kBoxSpacing; }

void AddBoxes(int count) {
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject> box = SceneObject::Create("Box");
    box->SetPosition(BoxPosition(i));
    box->AddComponent<BoxCollider>();
  }
}

/// Walks in a circle, bumping into the boxes.
class Pacer : public Component {
  void OnPhysicsStep() override {
    // Sets the velocity anew in each step, so a bump cannot stop the walk for good. At 90 degrees
    // and 3 metres a second a lap takes 4 seconds and 12 metres.
    GetComponent<RigidBody>()->SetVelocity(Euler(0, Time::Now() * 90, 0) * kForward * 3.0F);
  }
};

void RunFrames(TimedLoop& loop, int static_colliders) {
  AddBoxes(static_colliders);
  for (int i = 0; i < kPacers; ++i) {
    const Ref<SceneObject> pacer = support::Build(
        "components: {RigidBody: {use_gravity: false, friction: 0, lock_rotation: true}, CapsuleCollider: {}}");
    // Puts all pacers in row 5, in every other gap: the first stands at (1.5, 0, 16.5), midway
    // between four boxes. Even 2000 boxes fill 20 rows, so the pacers have the same neighbours on
    // both sides of the ratio.
    pacer->SetPosition(BoxPosition(5 * kBoxesPerRow + i * 2) + Vec3(1.5F, 0, 1.5F));
    pacer->AddComponent<Pacer>();
  }
  support::StepSeconds(1);
  for ([[maybe_unused]] auto iteration : loop) support::Step();
}

/// Shots across the field of boxes, in all directions and slightly downward.
Ray Shot(int index) {
  // 31 shares no factor with 10000, so the thousand shots start from different boxes.
  const Vec3 origin = BoxPosition(index * 31 % kRaycastBoxes) + Vec3(1.5F, 1, 1.5F);
  return {origin, Euler(2, static_cast<float>(index) * 37, 0) * kForward};
}

template <class Cast>
void CastShots(TimedLoop& loop, Cast cast) {
  constexpr int kShots = 1000;
  std::vector<Ray> shots;
  shots.reserve(kShots);
  for (int i = 0; i < kShots; ++i) shots.push_back(Shot(i));
  for ([[maybe_unused]] auto iteration : loop) {
    for (const Ray& shot : shots) benchmark::DoNotOptimize(cast(shot));
  }
}

void CastThroughEngine(TimedLoop& loop) {
  AddBoxes(kRaycastBoxes);
  support::StepSeconds(1);
  CastShots(loop, [](const Ray& shot) { return Physics::Raycast(shot, kRayLength).has_value(); });
}

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

void CastOnBullet(TimedLoop& loop) {
  btBoxShape shape({0.5, 0.5, 0.5});
  // The world keeps pointers to these objects and to their shape, so they are declared before it
  // and outlive it.
  std::deque<btCollisionObject> boxes(kRaycastBoxes);
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  for (int i = 0; i < kRaycastBoxes; ++i) {
    boxes[i].setCollisionShape(&shape);
    boxes[i].getWorldTransform().setOrigin(ToBullet(BoxPosition(i)));
    world.addCollisionObject(&boxes[i]);
  }
  broadphase.optimize();

  CastShots(loop, [&](const Ray& shot) {
    btCollisionWorld::ClosestRayResultCallback hit(ToBullet(shot.origin), ToBullet(shot.PointAt(kRayLength)));
    world.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
    return hit.hasHit();
  });
}

// Ten times the static colliders may cost at most four times as much, so a frame must not grow in
// proportion to them.
const Budget kIdle(
    "idle", AtMost(4), [](TimedLoop& loop) { RunFrames(loop, 20000); }, [](TimedLoop& loop) { RunFrames(loop, 2000); });
const Budget kRaycast("raycast", AtMost(1.5), CastThroughEngine, CastOnBullet);

}  // namespace
