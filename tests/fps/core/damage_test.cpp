#include <gtest/gtest.h>

#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/camera/camera_shake.h"
#include "fps/core/damage/hitbox.h"
#include "fps/core/pools/poolable_object.h"
#include "fps/core/pools/pooling_manager.h"
#include "fps/core/projectiles/explosive.h"
#include "fps/core/projectiles/fire.h"
#include "fps/core/props/destructible_object.h"
#include "fps/core/props/water_barrel.h"
#include "kit/first_person.h"
#include "support/fixture.h"
#include "survival/player/player_sur.h"

using namespace Brackfell;
using namespace engine;
using namespace support;
using Thornvale::AttributeType;

TEST(Hitbox, PassesHitsThroughDefenceReductionAndResistance) {
  EnterBareFight();
  Thornvale::PlayerData::Get()->m_角色免伤 = 0.25F;
  for (const auto part :
       {AttributeType::头部防御, AttributeType::肩部防御, AttributeType::身体防御, AttributeType::腿部防御}) {
    PlayerSur::f_设置角色属性值(part, 30);
  }
  struct Case {
    float attack;
    float penetration;
    DamageType type;
    float loss;
  };
  for (const Case hit : {Case{50, 0, DamageType::Fire, 11.25F}, Case{50, 30, DamageType::Bullet, 10.125F},
                         Case{10, 40, DamageType::Explosion, 15}, Case{2, 0, DamageType::Generic, 0.9F},
                         Case{5000, 0, DamageType::Cut, 100}}) {
    Fighter().Health.Set(100);
    Fighter().GetComponent<Hitbox>()->TakeDamage(
        {.Delta = -hit.attack, .DamageType = hit.type, .m_穿透 = hit.penetration});
    EXPECT_NEAR(100 - Fighter().Health.Get(), hit.loss, 1e-3) << hit.attack;
  }
  EXPECT_FALSE(Fighter().ChangeHealth.Try({.Delta = 20})) << "the dead are not healed";
  Fighter().Health.Set(95);
  EXPECT_TRUE(Fighter().ChangeHealth.Try({.Delta = 20}));
  EXPECT_FALSE(Fighter().ChangeHealth.Try({.Delta = 20}));
  EXPECT_EQ(Fighter().Health.Get(), 100);
}

TEST(FPS_Player, CarriesNothingIntoTheNextScene) {
  EnterBareFight();
  EXPECT_EQ(FPS_Player::HealthMax(), 100);
  FPS_Player::isFire = true;
  ShakeManager::ShakeEvent.Send({.Position = Fighter().Position(), .Radius = 5});
  EXPECT_LT(Audio::ListenerVolume(), 0.5F);
  Thornvale::PlayerCharacterData::Get(0)->attributesMax[AttributeType::生命] = 150;

  LoadScene("bare_fight");
  EXPECT_EQ(FPS_Player::HealthMax(), 150);
  EXPECT_FALSE(FPS_Player::isFire);
  EXPECT_EQ(Audio::ListenerVolume(), 1);
}

TEST(Explosive, ABouncingOneGoesOffOnceAndLeavesNothing) {
  EnterBareFight();
  const auto grenade = Build<Explosive>(R"(
extends: fps/projectiles/grenade
position: [20, 1, 0]
components: {Explosive: {m_DetonateOnImpact: true}, RigidBody: {bounciness: 0.9}}
)");
  int blasts = 0;
  grenade->m_OnExplosiveDetonate.Add([&] { ++blasts; });
  grenade->Launch(&Fighter());
  StepSeconds(12);
  EXPECT_EQ(blasts, 1);
  EXPECT_FALSE(Scene::FindObject("Explosion"));
}

TEST(Fire, BurnsOnPastATargetThatItHasDestroyed) {
  EnterBareFight();
  const auto crate = Build("{extends: fps/props/crate, position: [1, 0, 1]}");
  const auto fire = Build<Fire>("{extends: fps/effects/fire, position: [1, 1, 0]}");
  Fighter().GetComponent<Hitbox>()->m_DamageMultiplier = 0.1F;
  fire->ActivateDamage(&Fighter());
  StepUntil([&] { return !crate; });
  const float health = Fighter().Health.Get();
  StepUntil([&] { return !fire; });
  EXPECT_LT(Fighter().Health.Get(), health);
}

TEST(WaterBarrel, RunsDryFasterWithMoreLeaks) {
  EnterBareFight();
  const auto barrel = Build<WaterBarrel>("{extends: fps/props/water_barrel, position: [5, 0, 0]}");
  const DamageInfo shot{.Delta = -1, .HitPoint = {5, 0.5F, -0.3F}, .HitDirection = kForward};
  barrel->TakeDamage({.Delta = -1});
  barrel->TakeDamage(shot);
  barrel->TakeDamage(shot);
  const float seconds = StepUntil([&] { return barrel->m_Rigidbody->mass == barrel->m_MassWithoutWater; });
  EXPECT_NEAR(seconds, barrel->m_WaterQuantity / 2, 0.1);
  barrel->TakeDamage(shot);
  EXPECT_EQ(barrel->Owner()->ChildCount(), 2);
}

TEST(ObjectPool, ReusingAnObjectRestartsItsTime) {
  const auto pools = Build<PoolingManager>("components: {PoolingManager: {}}");
  pools->CreatePool(Build("name: Spark"), 2, 2, true, "sparks", 1);
  const auto first = pools->GetObject("sparks");
  const auto second = pools->GetObject("sparks");
  StepSeconds(0.9F);
  EXPECT_EQ(pools->GetObject("sparks"), first);
  StepSeconds(0.8F);
  EXPECT_TRUE(first->Owner()->IsActive());
  EXPECT_FALSE(second->Owner()->IsActive());

  pools->ReleaseObject(second);
  EXPECT_EQ(pools->GetObject("sparks"), second);
  EXPECT_EQ(pools->GetObject("sparks"), first) << "a second release must not list an object twice";
}
