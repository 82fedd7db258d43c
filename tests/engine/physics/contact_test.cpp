/*
 * Checks which messages listeners get when triggers overlap colliders or bodies hit each other.
 * Objects are built from YAML text with a ContactLog on them, moved or changed through the scene,
 * and stepped before the logs are read. Exact list matches make a repeated or stray message fail a
 * test just as a missing one does.
 */
#include "engine/physics/contact_listeners.h"
#include "physics_fixture.h"

namespace engine::physics_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what its object is told.
struct ContactLog : Component, TriggerListener, CollisionListener {
  void OnTriggerEnter(Ref<Collider> other) override {
    log.push_back("enter " + other->Owner()->GetName());
    // The name is logged first because the owner is gone after this call.
    if (destroys) DestroyImmediately(other->Owner());
  }
  void OnTriggerExit(Ref<Collider> other) override { log.push_back("exit " + other->Owner()->GetName()); }
  void OnCollision(const Contact& contact) override { collisions.push_back(contact); }

  std::vector<std::string> log;
  std::vector<Contact> collisions;
  bool destroys = false;
};
ENGINE_REGISTER(ContactLog);

constexpr char kZone[] = "{name: Zone, components: {BoxCollider: {trigger: true, size: [2, 2, 2]}, ContactLog: {}}}";
constexpr char kCrate[] = R"({name: Crate, position: [0, 3, 0], components: {RigidBody: {}, ContactLog: {}},
                              children: [{name: Hull, components: {BoxCollider: {}}}]})";

// The zone spans heights -1 to 1 and the hull is 1 m tall, so they overlap while the crate's
// centre falls from 1.5 to -1.5. The hull is a child, yet the log beside the body above it is
// told; the zone hears the child's name.
TEST(Trigger, TellsBothSidesOnceAsABodyFallsThrough) {
  const Ref<ContactLog> zone = Build<ContactLog>(kZone);
  const Ref<ContactLog> crate = Build<ContactLog>(kCrate);
  StepSeconds(2);
  EXPECT_THAT(zone->log, ElementsAre("enter Hull", "exit Hull"));
  EXPECT_THAT(crate->log, ElementsAre("enter Zone", "exit Zone"));
  EXPECT_THAT(crate->collisions, IsEmpty());
}

TEST(Trigger, FindsStaticCollidersWhenMovedOrEnabledAndLeavesSilently) {
  const Ref<ContactLog> zone = Build<ContactLog>(kZone);
  const Ref<Collider> box = AddBox({10, 0, 0}, kOne);
  Step(2);
  zone->Owner()->SetPosition({9, 0, 0});
  Step(2);
  EXPECT_THAT(zone->log, ElementsAre("enter Box"));

  zone->GetComponent<Collider>()->SetEnabled(false);
  Step(2);
  zone->GetComponent<Collider>()->SetEnabled(true);
  Step(2);
  // The box now spans 9 to 11 on x and still overlaps the zone's 8 to 10, so no further enter may
  // come.
  box->Owner()->SetLocalScale(Vec3(2));
  Step(2);
  Destroy(box->Owner());
  zone->Owner()->Translate(kUp);
  Step(4);
  EXPECT_THAT(zone->log, ElementsAre("enter Box", "enter Box"));
}

TEST(Trigger, HeedsTheLayerMatrixAndSurvivesListenersThatDestroy) {
  const Ref<ContactLog> zones[] = {Build<ContactLog>(kZone), Build<ContactLog>(kZone)};
  for (const Ref<ContactLog>& zone : zones) {
    zone->Owner()->SetLayer(7);
    zone->destroys = true;
  }
  // Both zones fill the same space, and this keeps them from reporting each other. The first then
  // destroys the box, so the second must hear nothing of it.
  Physics::IgnoreLayerCollision(7, 7);
  const Ref<Collider> box = AddBox(kZero, kOne);
  Step(2);
  EXPECT_FALSE(box);
  EXPECT_THAT(zones[0]->log, ElementsAre("enter Box"));
  EXPECT_THAT(zones[1]->log, IsEmpty());
}

TEST(Collision, IsReportedOnceWithTheSpeedOfTheImpact) {
  const Ref<ContactLog> floor = AddGrid([](float, float) { return 0.0F; })->Owner()->AddComponent<ContactLog>();
  const Ref<ContactLog> crate = Build<ContactLog>(kCrate);
  crate->GetComponent<RigidBody>()->lock_rotation = true;
  StepSeconds(4);
  ASSERT_EQ(crate->collisions.size(), 1U);
  ASSERT_EQ(floor->collisions.size(), 1U);
  EXPECT_EQ(floor->collisions[0].other, crate->GetComponentInChildren<Collider>());
  // The crate's underside falls 2.5 m from rest: sqrt(2 * 9.8 * 2.5) is 7 m/s, downwards as seen
  // from the floor.
  EXPECT_THAT(floor->collisions[0].relative_velocity, IsNear(Vec3(0, -7, 0), 0.4F));
  EXPECT_THAT(crate->collisions[0].normal, IsNear(kUp, 1e-3F));
}

}  // namespace
}  // namespace engine::physics_test
