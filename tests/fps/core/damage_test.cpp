/*
 * Checks how damage travels from blasts, fires, projectiles and direct hits to the player, props
 * and targets, and what becomes of the objects afterwards. Most tests enter the bare fight scene,
 * build one object from content, call its damage or launch method directly and then step time
 * until the effect is over. Losses are passed as negative deltas. A reference to a destroyed
 * object tests false, which is how the tests see that something has gone.
 */
#include <gtest/gtest.h>

#include "data/items/item_data.h"
#include "data/save/player_character_data.h"
#include "data/save/player_data.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/camera/camera_shake.h"
#include "fps/core/damage/hitbox.h"
#include "fps/core/damage/trigger_hitbox.h"
#include "fps/core/pools/poolable_object.h"
#include "fps/core/pools/pooling_manager.h"
#include "fps/core/projectiles/explosion.h"
#include "fps/core/projectiles/explosive.h"
#include "fps/core/projectiles/fire.h"
#include "fps/core/projectiles/shafted_projectile.h"
#include "fps/core/props/destructible_object.h"
#include "fps/core/props/water_barrel.h"
#include "fps/core/surfaces/surface_effect.h"
#include "fps/core/surfaces/surface_info.h"
#include "fps/core/surfaces/surface_manager.h"
#include "kit/first_person.h"
#include "support/fixture.h"
#include "survival/player/player_sur.h"

using namespace Brackfell;
using namespace engine;
using namespace support;
using Thornvale::AttributeType;

// Health is put back to 100 before each hit, so the losses do not add up. The expected values show
// two limits: penetration of 40 against a defence of 30 makes an attack of 10 cost 15, more than
// its own strength, and an attack of 5000 costs no more than the 100 there is.
TEST(Hitbox, PassesHitsThroughDefenceReductionAndResistance) {
  EnterBareFight();
  Thornvale::PlayerData::Get()->m_角色免伤 = 0.25F;
  // All four parts get the same defence, so the expected losses do not depend on which part is
  // struck.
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
  // Relies on the last case above having left the fighter at zero, so that case has to stay last.
  EXPECT_FALSE(Fighter().ChangeHealth.Try({.Delta = 20})) << "the dead are not healed";
  // From 95 a gain of 20 is accepted but capped at 100. The next one is refused, because nothing
  // is left to heal.
  Fighter().Health.Set(95);
  EXPECT_TRUE(Fighter().ChangeHealth.Try({.Delta = 20}));
  EXPECT_FALSE(Fighter().ChangeHealth.Try({.Delta = 20}));
  EXPECT_EQ(Fighter().Health.Get(), 100);
}

// Firing, the listener's volume and the maximum health are reached through static calls and would
// outlive a scene unless loading it reset them. The raised maximum of 150 is written to the save
// data first and must be in force after the load.
TEST(FPS_Player, CarriesNothingIntoTheNextScene) {
  EnterBareFight();
  EXPECT_EQ(FPS_Player::HealthMax(), 100);
  FPS_Player::isFire = true;
  // A shake at the fighter's own position dampens hearing, which gives the load something to undo.
  ShakeManager::ShakeEvent.Send({.Position = Fighter().Position(), .Radius = 5});
  EXPECT_LT(Audio::ListenerVolume(), 0.5F);
  Thornvale::PlayerCharacterData::Get(0)->attributesMax[AttributeType::生命] = 150;

  LoadScene("bare_fight");
  EXPECT_EQ(FPS_Player::HealthMax(), 150);
  EXPECT_FALSE(FPS_Player::isFire);
  EXPECT_EQ(Audio::ListenerVolume(), 1);
}

// With a bounciness of 0.9 and detonation on impact, the grenade can touch the ground many times,
// yet only one blast may be counted. Twelve seconds give the explosion object time to disappear as
// well.
TEST(Explosive, ABouncingOneGoesOffOnceAndLeavesNothing) {
  EnterBareFight();
  const auto grenade = Build<Explosive>(R"(
extends: fps/projectiles/grenade
position: [20, 1, 0]
components: {Explosive: {m_DetonateOnImpact: true}, RigidBody: {bounciness: 0.9}}
)");
  int blasts = 0;
  // Subscribed before the launch, so that no blast can be missed.
  grenade->m_OnExplosiveDetonate.Add([&] { ++blasts; });
  grenade->Launch(&Fighter());
  StepSeconds(12);
  EXPECT_EQ(blasts, 1);
  EXPECT_FALSE(Scene::FindObject("Explosion"));
}

// The crate and the fighter both stand in the fire. Once the crate is destroyed the fire must go
// on hurting the fighter, which shows that a vanished target does not end or break its rounds of
// damage.
TEST(Fire, BurnsOnPastATargetThatItHasDestroyed) {
  EnterBareFight();
  const auto crate = Build("{extends: fps/props/crate, position: [1, 0, 1]}");
  const auto fire = Build<Fire>("{extends: fps/effects/fire, position: [1, 1, 0]}");
  // A small multiplier keeps the fighter from running out of health before the crate is gone;
  // otherwise no further loss could be measured.
  Fighter().GetComponent<Hitbox>()->m_DamageMultiplier = 0.1F;
  fire->ActivateDamage(&Fighter());
  StepUntil([&] { return !crate; });
  const float health = Fighter().Health.Get();
  StepUntil([&] { return !fire; });
  EXPECT_LT(Fighter().Health.Get(), health);
}

// The first hit has no hit point and opens no leak, while the two shots open one each. Two leaks
// empty the barrel in half as many seconds as its quantity; a third would make the time too short.
TEST(WaterBarrel, RunsDryFasterWithMoreLeaks) {
  EnterBareFight();
  const auto barrel = Build<WaterBarrel>("{extends: fps/props/water_barrel, position: [5, 0, 0]}");
  const DamageInfo shot{.Delta = -1, .HitPoint = {5, 0.5F, -0.3F}, .HitDirection = kForward};
  barrel->TakeDamage({.Delta = -1});
  barrel->TakeDamage(shot);
  barrel->TakeDamage(shot);
  const float seconds = StepUntil([&] { return barrel->m_Rigidbody->mass == barrel->m_MassWithoutWater; });
  // The quantity is read after the barrel has run dry, so the field has to keep the full amount
  // and not count down.
  EXPECT_NEAR(seconds, barrel->m_WaterQuantity / 2, 0.1);
  // A shot at the empty barrel adds no leak: the two children are those of the earlier shots.
  barrel->TakeDamage(shot);
  EXPECT_EQ(barrel->Owner()->ChildCount(), 2);
}

// The pool holds two objects with a lifetime of one second. At 0.9 both are in use, so the oldest
// is handed out again and its time starts over. At 1.7 it has run for 0.8 and is still active,
// while the other is past its second and has been put away.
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

  // The object has already gone back by itself. Were it listed again, the second request below
  // would return it once more instead of the first object.
  pools->ReleaseObject(second);
  EXPECT_EQ(pools->GetObject("sparks"), second);
  EXPECT_EQ(pools->GetObject("sparks"), first) << "a second release must not list an object twice";
}

// An identity decides even when its surface comes from outside the usual folder: the result is
// then nothing, with no fallback to the texture or the default. Without an identity the texture's
// name decides, and a material without a texture counts as stone.
TEST(SurfaceManager, KnowsASurfaceByItsIdentityElseByItsTextureAndShowsNothingOnCreatures) {
  WriteContent("resources/elsewhere/odd.yaml", "{class: SurfaceInfo}");
  EnterBareFight();
  /// Hands `use` a hit on a box in front of the player, which goes afterwards.
  const auto on_box = [](const std::string& components, int layer, const auto& use) {
    // Doubled braces are how fmt writes a literal brace. The box stands three units ahead, within
    // the ray's reach of 10.
    const auto box = Build(
        fmt::format("{{position: [0, 1, 3], layer: {}, components: {{BoxCollider: {{}}, {}}}}}", layer, components));
    use(Physics::Raycast({Vec3(0, 1, 0), kForward}, 10).value());
    // Removed at once and not at the end of the frame, so that the next ray cannot strike this
    // box.
    DestroyImmediately(box);
  };
  struct Case {
    const char* components;
    const char* surface;
  };
  for (const Case box : {Case{"SurfaceIdentity: {m_Surface: Surfaces/wood}", "wood"},
                         Case{"SurfaceIdentity: {m_Surface: elsewhere/odd}", ""},
                         Case{"MeshRenderer: {materials: [{texture: surfaces/grass}]}", "grass"},
                         Case{"MeshRenderer: {materials: [{color: [1, 0, 0, 1]}]}", "stone"}}) {
    on_box(box.components, 0, [&](const RaycastHit& hit) {
      const auto surface = SurfaceManager::GetSurfaceInfo(hit);
      EXPECT_EQ(surface ? surface->GetName() : "", box.surface) << box.components;
    });
  }

  // Counts effects that are switched on, since pooled objects waiting for use are also children of
  // Pools.
  const auto playing = [] {
    return std::ranges::count_if(Scene::FindObject("Pools")->Children(), [](Ref<SceneObject> effect) {
      return effect->IsActive() && effect->GetComponent<SurfaceEffect>();
    });
  };
  const auto spawn = [&](int layer, SurfaceEffects kind) {
    on_box("SurfaceIdentity: {m_Surface: Surfaces/wood}", layer,
           [kind](const RaycastHit& hit) { SurfaceManager::SpawnEffect(hit, kind, 1); });
  };
  // No time passes between these calls, so the first effect is still playing at the end. Neither
  // the bullet on layer 12 nor the other kind of hit on layer 0 may add one to it.
  spawn(0, SurfaceEffects::BulletHit);
  EXPECT_EQ(playing(), 1);
  spawn(12, SurfaceEffects::BulletHit);
  spawn(0, SurfaceEffects::Hit);
  EXPECT_EQ(playing(), 1);
}

namespace {

/// The records of the hits that reach a small box.
std::shared_ptr<std::vector<DamageInfo>> BuildTarget(Vec3 position) {
  const auto target =
      Build(fmt::format("{{position: [{}, {}, {}], components: {{BoxCollider: {{size: 0.4}}, TriggerHitbox: {{}}}}}}",
                        position.x, position.y, position.z));
  auto hits = std::make_shared<std::vector<DamageInfo>>();
  target->GetComponent<TriggerHitbox>()->m_OnDamageEvent.Add([hits](DamageInfo info) { hits->push_back(info); });
  return hits;
}

}  // namespace

// One target stands a unit away, the other half a unit inside the radius. Both must receive the
// full damage and force, so distance does not weaken a blast, and each direction points from the
// explosion to the target.
TEST(Explosion, HitsEveryTargetAlikeAndOnlyThroughItsDetonator) {
  EnterBareFight();
  const auto explosion = Build<Explosion>("{extends: fps/effects/explosion, position: [40, 1, 0]}");
  const auto& grenade = *explosion->itemData;
  const auto& near = *BuildTarget({41, 1, 0});
  const auto& far = *BuildTarget({40, 1, explosion->m_Radius - 0.5F});

  // Without a detonator the damage goes straight to the targets.
  explosion->ActivateDamage(nullptr);
  ASSERT_EQ(near.size(), 1U);
  ASSERT_EQ(far.size(), 1U);
  for (const DamageInfo& hit : {near[0], far[0]}) {
    EXPECT_EQ(hit.Delta, -static_cast<float>(grenade.m_伤害));
    EXPECT_EQ(hit.m_穿透, static_cast<float>(grenade.m_伤害穿透));
    EXPECT_EQ(hit.DamageType, DamageType::Explosion);
    EXPECT_EQ(hit.HitImpulse, explosion->m_Force);
  }
  EXPECT_NEAR(Distance(near[0].HitDirection, kRight), 0, 1e-5);
  EXPECT_NEAR(Distance(far[0].HitDirection, kForward), 0, 1e-5);

  const auto detonator = Build<Entity>("components: {Entity: {}}");
  int routed = 0;
  // This dealer counts the hits but passes none on. Two calls with the recorded total still at 2
  // prove that the second blast went through the detonator alone.
  detonator->DealDamage.SetTryer([&](DamageInfo info, Ref<IDamageable> target) {
    EXPECT_EQ(info.Source, detonator);
    ++routed;
    return target != nullptr;
  });
  explosion->ActivateDamage(detonator);
  EXPECT_EQ(routed, 2);
  EXPECT_EQ(near.size() + far.size(), 2U) << "the detonator's dealer decides, and this one delivers nothing";
}

// The checks for surfaces are called by hand, without stepping, so the bolt is still at its
// starting point when it strikes.
TEST(ShaftedProjectile, StabsWithItsItemsDamageAndEndsAFrameLater) {
  EnterBareFight();
  const auto& hits = *BuildTarget({5, 1, 1.5F});
  const auto bolt = Build<ShaftedProjectile>(
      "{extends: fps/projectiles/bolt, position: [5, 1, 0], components: {ShaftedProjectile: {m_Mask: [0, 10]}}}");
  const auto& bolt_item = *bolt->itemData;
  int impacts = 0;
  bolt->Impact.AddListener([&](ShaftedProjectile::ImpactInfo) { ++impacts; });
  bolt->Launch(&Fighter());
  // Starts a unit behind the origin and runs forward through the fighter who launched the bolt.
  bolt->CheckForSurfaces({0, 1, -1}, kForward);
  EXPECT_EQ(impacts, 0) << "the player's own body is never hit";

  bolt->CheckForSurfaces(bolt->Position(), kForward);
  ASSERT_EQ(hits.size(), 1U);
  EXPECT_EQ(impacts, 1);
  EXPECT_EQ(hits[0].Delta, -static_cast<float>(bolt_item.m_伤害));
  EXPECT_EQ(hits[0].m_穿透, static_cast<float>(bolt_item.m_伤害穿透));
  EXPECT_EQ(hits[0].DamageType, DamageType::Stab);
  EXPECT_EQ(hits[0].Source, &Fighter());
  // The target is 0.4 thick around z 1.5, so its near face lies at 1.3. The bolt comes to rest
  // there, moved on by its penetration offset.
  EXPECT_NEAR(Distance(bolt->Position(), Vec3(5, 1, 1.3F + bolt->m_PenetrationOffset)), 0, 1e-4);
  Step(2);
  EXPECT_FALSE(bolt);
}

// Cuts of 50 take 45 each, a tenth being resisted: 100, 55, 10. The generic hit has a positive
// delta and still takes 4.5, leaving 5.5, and the explosion takes its 5.5 in full.
TEST(DestructibleObject, EveryHitWeakensItAndOnlyBlowsAndBurnsGoUnresisted) {
  EnterBareFight();
  const auto crate = Build<DestructibleObject>(
      "{extends: fps/props/crate, position: [5, 0, 5], components: {DestructibleObject: {m_InitialHealth: 100}}}");
  const auto broken = crate->m_DestroyedVersion;
  struct Case {
    float delta;
    DamageType type;
    float health;
  };
  for (const Case hit : {Case{-50, DamageType::Cut, 55}, Case{-50, DamageType::Cut, 10},
                         Case{5, DamageType::Generic, 5.5F}, Case{-5.5F, DamageType::Explosion, 0}}) {
    // Tested before each hit, so the broken version may appear only with the blow that brings
    // health to zero.
    EXPECT_FALSE(broken->IsActiveSelf());
    crate->TakeDamage({.Delta = hit.delta, .DamageType = hit.type, .HitImpulse = 10});
    EXPECT_NEAR(crate->CurrentHealth(), hit.health, 1e-4) << hit.delta;
  }
  EXPECT_TRUE(broken->IsActiveSelf());
  // The crate itself survives the last hit until the next step, which is why its health can still
  // be read in the loop.
  Step(1);
  EXPECT_FALSE(crate);
}
