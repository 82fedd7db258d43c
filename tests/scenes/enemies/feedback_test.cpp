// What the shipped enemies let the player see and hear of their state.

#include <gtest/gtest.h>

#include "data/tools/audio_play_object.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/damage/damage_info.h"
#include "kit/battlefield.h"
#include "scenes/enemies/body/character_health.h"
#include "scenes/enemies/weapons/gun.h"
#include "support/driver.h"
#include "support/fixture.h"

using namespace engine;
using namespace support;
using namespace kit;

namespace Mirelock {
namespace {

constexpr Vec3 kPlayerChest{0, 1.2F, 0};

// Sums over the whole scene, so a burst is measured as the difference between two calls.
int Particles() {
  int count = 0;
  for (const Ref<ParticleSystem> system : Scene::FindAll<ParticleSystem>()) count += system->ParticleCount();
  return count;
}

TEST(EnemyFeedback, AShotgunnerLoadsHisShellsSilentlyAndRacksThePumpOnceTheLastIsIn) {
  Driver game;
  LoadBattlefield();
  const auto motor = SpawnEnemy("shotgunner", {2, 0, 9});
  // With the mind gone, the test alone decides when the enemy fires and reloads.
  RemoveMind(motor);
  motor->SetBodyTarget(kPlayerChest);
  motor->SetAimTarget(kPlayerChest);
  const Ref<Gun> gun = motor->EquippedWeapon().Gun().As<Gun>();
  // One shot then empties the gun, and the reload has to put in a full load, shell by shell.
  gun->LoadedBullets = 1;
  const Ref<AudioClip> rack = Content::Load<AudioClip>("guns/pump");
  std::vector<Ref<AudioPlayObject>> racks;
  // Notes each object that plays the pump sound once, however many frames it lasts. A sound that
  // starts and ends between two calls would be missed, so the waits below call it at each step.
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
  // Listens while asking for the reload, because the pump is also racked after the shot and that
  // sound has to be counted first.
  StepUntil([&] {
    listen();
    motor->InputReload();
    return motor->IsReloading();
  });
  EXPECT_EQ(racks.size(), 1U);  // After the shot.
  StepSeconds(1.5F);
  PictureFrom(game, "reloading", motor->Position() + Vec3{-1.8F, 1.5F, -1.5F}, motor->VirtualHead() + kDown * 0.4F);
  // If loading were already over, the wait below would end at once and the silence would go
  // unchecked.
  ASSERT_FALSE(gun->IsFullyLoaded());
  // The rack is played in the frame in which the last shell goes in, so this sees none yet.
  StepUntil([&] {
    // Tested before listening, so the frame that completes the load returns without noting its
    // sound. The count is therefore still 1 after the wait, and the next call to listen raises it
    // to 2.
    if (gun->IsFullyLoaded()) return true;
    listen();
    return false;
  });
  EXPECT_EQ(racks.size(), 1U);
  listen();
  EXPECT_EQ(racks.size(), 2U);

  // The enemy must be able to fire again after the pump; a shot shows as a gun that is no longer
  // full.
  StepUntil([&] {
    motor->InputFire();
    return !gun->IsFullyLoaded();
  });
}

TEST(EnemyFeedback, AShotInTheHeadBurstsFromEveryKindFarMoreThanOneInTheBody) {
  Driver game;
  LoadBattlefield();
  const Vec3 eye = Camera::Main()->Position();
  for (const std::string name : {"gunner", "mutant", "skeleton"}) {
    SCOPED_TRACE(name);
    const auto motor = SpawnEnemy(name, {0, 0, 3});
    RemoveMind(motor);
    const Ref<CharacterHealth> health = motor->GetComponent<CharacterHealth>();
    // Enough health to outlast the shots, so no death adds particles of its own to the count.
    health->MaxHealth = health->Health = 10000;
    // As the player's pistol strikes: 24 damage and 8 penetration.
    const auto shoot = [&](const char* part, const char* bone, Vec3 offset) {
      StepSeconds(3.5F);  // Until the last wound has gone.
      const Vec3 point = motor->Owner()->FindDescendant(bone)->PointToWorld(offset);
      // Limited to the enemy's layer, so nothing else between the eye and the bone can take the
      // shot. The reach of 6 metres covers an enemy standing 3 metres away.
      const auto hit = Physics::Raycast({eye, point - eye}, 6, LayerMask::Of(motor->Owner()->Layer()));
      EXPECT_TRUE(hit);
      // An ASSERT cannot be used in a lambda that returns a value, so a miss is recorded above and
      // left here.
      if (!hit) return 0;
      // Particles already in the air are subtracted, which leaves those that the hit added.
      const int before = Particles();
      hit->object->GetComponent<Brackfell::IDamageable>()->TakeDamage({.Delta = -24,
                                                                       .DamageType = Brackfell::DamageType::Bullet,
                                                                       .HitPoint = hit->point,
                                                                       .HitNormal = hit->normal,
                                                                       .m_穿透 = 8,
                                                                       .m_攻击者 = FPS_Player::Instance()->Owner()});
      Step(2);
      const int burst = Particles() - before;
      Step(4);
      game.Picture(name + "-" + part);
      return burst;
    };
    const int body = shoot("body", "Spine", {0, .1F, .1F});
    const int head = shoot("head", "Head", {0, .12F, .1F});
    // The margin of 15 particles keeps a small random difference from passing as a stronger burst.
    EXPECT_GT(head, body + 15);
    // The next kind is spawned on the same spot, so this one has to go at once.
    DestroyImmediately(motor->Owner());
  }
}

}  // namespace
}  // namespace Mirelock
