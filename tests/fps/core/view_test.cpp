/*
 * Checks what the player sees in answer to events: blur while aiming, the loss of colour after
 * death, and the kick and shake of the camera. Effects are read from the post-processing profile
 * or from the camera's local pose, not from a rendered picture. Since the camera also sways when
 * idle, its movement is compared with an undisturbed run where that matters.
 */
#include <cmath>
#include <functional>

#include "engine/prelude.h"
#include "engine/render/effects/post_process.h"
#include "fps/core/camera/camera_shake.h"
#include "fps/core/camera/player_camera.h"
#include "fps/core/camera/post_processing_manager.h"
#include "fps/core/entity/player.h"
#include "fps/core/items/item.h"
#include "fps/core/player/player_death.h"
#include "kit/first_person.h"
#include "support/fixture.h"

using namespace Brackfell;
using namespace engine;
using namespace support;

TEST(PostProcessingManager, BlursOnlyForAnItemThatAsksAndGreysOutUntilRespawn) {
  EnterBareFight();
  const auto profile = PostProcessingManager::Instance()->m_MainPPVolume->profile;
  // Taken before the death, as it serves both as the start of the fade and as the value that a
  // respawn must bring back exactly.
  const float saturation = profile->color_grading.saturation;
  const auto blur_while_aiming = [&] {
    Fighter().Aim.ForceStart();
    const bool blurred = profile->depth_of_field.active;
    Fighter().Aim.ForceStop();
    EXPECT_FALSE(profile->depth_of_field.active);
    return blurred;
  };

  EXPECT_FALSE(blur_while_aiming());  // Whatever the hands hold now.
  const auto rifle = Items::Item::Create("步枪");
  ASSERT_TRUE(Holster().AddItem(rifle));
  Holster().SelectedSlot.Set(Holster().GetPositionOfItem(rifle));
  StepSeconds(2);
  EXPECT_TRUE(blur_while_aiming());

  // Without this the player could come back by itself while the fade is being measured.
  PlayerDeath::Instance()->m_Respawn = false;
  Fighter().Health.Set(0);
  Step();  // The death is told a frame later.
  StepSeconds(1);
  const float target = -100;
  // The fade closes in exponentially, so one second covers 1 - 1/e, about 63 percent of the way.
  // From a saturation of 0 that would be about -63.
  EXPECT_NEAR(profile->color_grading.saturation, saturation + (target - saturation) * (1 - std::exp(-1.0F)), 3);
  PlayerDeath::Instance()->Respawn();
  Step(2);
  EXPECT_EQ(profile->color_grading.saturation, saturation);
}

TEST(CameraPhysicsHandler, KicksForHitsAboveEightInProportionAndShakesOnlyInsideTheBlast) {
  EnterBareFight();
  const auto camera = Fighter().Camera()->Owner();
  // How far the view moves and turns within half a second of the blow, beyond its idle sway.
  const auto jolt = [&](const std::function<void()>& blow) {
    // Enough health to outlive the hit of 160, and the two seconds after it let the previous jolt
    // die down before the resting pose is taken.
    Fighter().Health.Set(1000);
    StepSeconds(2);
    const Vec3 position = camera->LocalPosition();
    const Quat rotation = camera->LocalRotation();
    blow();
    // Holds the largest distance in x and the largest angle in y, each on its own, so the two
    // peaks may come from different frames.
    Vec2 most(0);
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      most =
          glm::max(most, Vec2(Distance(camera->LocalPosition(), position), Angle(camera->LocalRotation(), rotation)));
    }
    return most;
  };
  const auto hit = [&](float damage) {
    return jolt([=] { Fighter().ChangeHealth.Try({.Delta = -damage, .HitDirection = kForward}); }).x;
  };
  const auto blast_at = [&](float distance) {
    return jolt([=] {
             ShakeManager::ShakeEvent.Send({.Position = camera->Position() + kRight * distance, .Radius = 5});
           })
        .y;
  };

  const float idle = jolt([] {}).x;
  EXPECT_LT(hit(8) - idle, 0.001);
  // The kick grows with the whole damage, not with the part above 8. If 8 were taken off first,
  // the ratio would be 152 / 72, about 2.11, and fail.
  EXPECT_NEAR(hit(160) / hit(80), 2, 0.05);
  // At a distance equal to the radius the shake has faded to nothing, so the view may turn no more
  // than it does when idle.
  EXPECT_LT(blast_at(5), jolt([] {}).y + 0.1) << "at its very edge";
  EXPECT_GT(blast_at(0), 1);
}
