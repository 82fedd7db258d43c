// What the shipped enemies let the player see and hear of their state.

#include <gtest/gtest.h>

#include "data/tools/audio_play_object.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "kit/battlefield.h"
#include "scenes/enemies/weapons/gun.h"
#include "support/driver.h"
#include "support/fixture.h"

using namespace engine;
using namespace support;
using namespace kit;

namespace Mirelock {
namespace {

constexpr Vec3 kPlayerChest{0, 1.2F, 0};

TEST(EnemyFeedback, AShotgunnerLoadsHisShellsSilentlyAndRacksThePumpOnceTheLastIsIn) {
  Driver game;
  LoadBattlefield();
  const auto motor = SpawnEnemy("shotgunner", {2, 0, 9});
  RemoveMind(motor);
  motor->SetBodyTarget(kPlayerChest);
  motor->SetAimTarget(kPlayerChest);
  const Ref<Gun> gun = motor->EquippedWeapon().Gun().As<Gun>();
  gun->LoadedBullets = 1;
  const Ref<AudioClip> rack = Content::Load<AudioClip>("guns/pump");
  std::vector<Ref<AudioPlayObject>> racks;
  const auto listen = [&] {
    for (const Ref<AudioPlayObject> player : Scene::FindAll<AudioPlayObject>()) {
      if (player->GetComponent<AudioSource>()->clip == rack && std::ranges::find(racks, player) == racks.end())
        racks.push_back(player);
    }
  };

  StepUntil([&] {
    motor->InputFire();
    return gun->LoadedBullets == 0;
  });
  StepUntil([&] {
    listen();
    motor->InputReload();
    return motor->IsReloading();
  });
  EXPECT_EQ(racks.size(), 1U);  // After the shot.
  StepSeconds(1.5F);
  PictureFrom(game, "reloading", motor->Position() + Vec3{-1.8F, 1.5F, -1.5F}, motor->VirtualHead() + kDown * 0.4F);
  ASSERT_FALSE(gun->IsFullyLoaded());
  // The rack is played in the frame in which the last shell goes in, so this sees none yet.
  StepUntil([&] {
    if (gun->IsFullyLoaded()) return true;
    listen();
    return false;
  });
  EXPECT_EQ(racks.size(), 1U);
  listen();
  EXPECT_EQ(racks.size(), 2U);

  StepUntil([&] {
    motor->InputFire();
    return !gun->IsFullyLoaded();
  });
}

}  // namespace
}  // namespace Mirelock
