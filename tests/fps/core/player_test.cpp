/*
 * Exercises the player's body and camera: which components an entity starts, where the spawn lies,
 * when running and jumping are allowed, how far the view may turn and how the field of view
 * follows the stance. Most tests enter a bare fight, put the player into a state with the Force
 * calls, which need no approval, and then see what the Try calls answer. Time is stepped wherever
 * a stance, a landing or a camera blend has to settle first.
 */
#include <gtest/gtest.h>

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "fps/core/camera/camera_fov_handler.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/damage/hitbox.h"
#include "fps/core/entity/entity_component.h"
#include "fps/core/entity/game_manager.h"
#include "fps/core/input/player_input_pc.h"
#include "kit/first_person.h"
#include "support/fixture.h"
#include "survival/player/player_sur.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

namespace {

/// Counts the entity's start hooks that reach it.
class StartCounter : public EntityComponent {
 public:
  // Shared by the whole class, because the test needs the sum over several objects, one of them
  // inactive.
  static inline int starts = 0;

 private:
  void OnEntityStart() override { ++starts; }
};

}  // namespace

ENGINE_REGISTER(StartCounter);

TEST(Entity, StartsEveryComponentButCountsOnlyActiveHitboxes) {
  const auto entity = Build<Entity>(R"(
components: {Entity: {}}
children:
  - {name: Asleep, active: false, components: {StartCounter: {}, Hitbox: {}}}
  - {name: Off, components: {StartCounter: {enabled: false}, Hitbox: {enabled: false}}}
  - {name: On, components: {Hitbox: {}}}
)");
  // With no entity above it, this one gets no start hook, so the count stays at 2.
  const auto stranger = Build("components: {StartCounter: {}}")->GetComponent<StartCounter>();
  Step(1);
  EXPECT_EQ(StartCounter::starts, 2);
  EXPECT_EQ(entity->Hitboxes.size(), 2U) << "a disabled hitbox counts; one on an inactive object does not";
  EXPECT_EQ(entity->Owner()->Find("Off")->GetComponent<StartCounter>()->Entity(), entity);
  EXPECT_FALSE(stranger->Entity());
}

TEST(GameManager, ASecondOneRemovesItselfAndTheSpawnIsWhereThePlayerStands) {
  EnterBareFight();
  Fighter().Owner()->SetPosition({3, 0, 4});
  Build("components: {GameManager: {}}");
  Step(1);
  EXPECT_EQ(Scene::FindAll<GameManager>().size(), 1U);
  EXPECT_EQ(GameManager::Instance()->GetSpawnPoint(), Fighter().Position());
  // Rules out that the two positions agree because the player was moved to some other spawn point.
  EXPECT_NEAR(Distance(Fighter().Position(), {3, 0, 4}), 0, 0.1);
  EXPECT_EQ(GameManager::Instance()->GetSpawnRotation(), Fighter().Rotation());
}

TEST(PlayerMovement, ApprovesRunningOnlyForAFitUprightForwardPlayer) {
  EnterBareFight();
  PlayerSur::f_设置角色属性值(Thornvale::AttributeType::耐力, 100);
  struct Case {
    float stamina;
    float forward;
    bool crouched;
    bool runs;
  };
  // Each of the first three cases breaks one condition: 14 stamina is just too little, -1 walks
  // backwards, and the third is crouched. The last meets them all with exactly 15.
  for (const Case each :
       {Case{14, 1, false, false}, Case{15, -1, false, false}, Case{15, 1, true, false}, Case{15, 1, false, true}}) {
    SCOPED_TRACE(each.stamina);
    // Both activities outlive a case, so they are cleared first or the previous one would decide
    // the answer.
    Fighter().Run.ForceStop();
    Fighter().Crouch.ForceStop();
    if (each.crouched) Fighter().Crouch.ForceStart();
    Fighter().Stamina.Set(each.stamina);
    Fighter().MoveInput.Set({0, each.forward});
    EXPECT_EQ(Fighter().Run.TryStart(), each.runs);
  }
}

TEST(PlayerMovement, JumpingFromALowStanceStandsUpOnceTheStanceHasSettled) {
  EnterBareFight();
  ASSERT_TRUE(Fighter().Crouch.TryStart());
  EXPECT_FALSE(Fighter().Prone.TryStart()) << "the crouch is still settling";
  // While the crouch is settling, a jump is refused and does not touch the stance.
  EXPECT_FALSE(Fighter().Jump.TryStart());
  EXPECT_TRUE(Fighter().Crouch.Active());

  StepSeconds(0.35F);
  // Once settled, the same call still returns false but spends itself on standing up. It takes a
  // second call to leave the ground.
  EXPECT_FALSE(Fighter().Jump.TryStart());
  EXPECT_FALSE(Fighter().Crouch.Active());
  EXPECT_TRUE(Fighter().Jump.TryStart());

  StepUntil([] { return !Fighter().Jump.Active(); });
  EXPECT_FALSE(Fighter().Jump.TryStart()) << "too soon after the landing";
  StepSeconds(0.35F);
  EXPECT_TRUE(Fighter().Jump.TryStart());
}

TEST(PlayerCamera, ClampsThePitchButNeverWrapsTheYaw) {
  EnterBareFight();
  PlayerCamera& camera = *Fighter().Camera();
  const Vec2 limits = camera.m_DefaultLookLimits;
  const float yaw = camera.LookAngles().y;
  // The pitch of -500 stops at the lower limit, while the 720 degrees of yaw are kept in full, so
  // two whole turns leave a different number for the same view.
  camera.MoveCamera(-500, 720);
  Step(1);
  EXPECT_EQ(camera.LookAngles(), Vec2(limits.x, yaw + 720));
  camera.MoveCamera(1000, 0);
  Step(1);
  EXPECT_EQ(camera.LookAngles().x, limits.y);
  // With the pitch at its limit, the angle left to straight down is 90 minus that limit; a limit
  // of 60 would leave 30 degrees.
  EXPECT_NEAR(Angle(Fighter().LookDirection.Get(), kDown), 90 - limits.y, 0.01) << "a positive pitch looks down";
}

TEST(CameraFOVHandler, TheLastStanceEventDecidesTheFieldOfView) {
  EnterBareFight();
  Fighter().GetComponent<PlayerInput_PC>()->SetEnabled(false);  // It would end the aim at once.
  const Camera& camera = *Fighter().Camera()->WorldCamera();
  const auto field_after = [&](Activity& activity, bool start) {
    start ? activity.ForceStart() : activity.ForceStop();
    // The field of view is blended over time, so it is read once it has had time to settle.
    StepSeconds(2);
    return camera.field_of_view;
  };
  const float idle = camera.field_of_view;
  const float crouched = field_after(Fighter().Crouch, true);
  const float aimed = field_after(Fighter().Aim, true);
  EXPECT_LT(aimed, crouched);
  EXPECT_LT(crouched, idle);
  // Compared with the idle value and not the crouched one: the end of the aim sets the field of
  // view without looking at the stance that is still active.
  EXPECT_EQ(field_after(Fighter().Aim, false), idle) << "still crouched, but the aim ended last";
}
