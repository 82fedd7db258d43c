/*
 * Links the player in a combat scene to the saved survivor, the enemies and the touch controls.
 * OnCreated publishes the static instance and actor, and the first frame starts TakeOverSurvivor,
 * which copies health and scales speed. From then on OnFrame broadcasts noise to the enemies, and
 * OnPhysicsStep turns the touch flags into actions. An enemy's blow comes in through OnHit, which
 * converts it with Damage and gives it to a hitbox. f_主角命中伤害运算 is the separate step that weighs a
 * blow against armour.
 */
#include "fps/core/bridge/fps_player.h"

#include <algorithm>
#include <cmath>

#include "data/save/player_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/custom_tools.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/render/light.h"
#include "fps/core/bridge/scene_rules.h"
#include "fps/core/damage/hitbox.h"
#include "fps/core/effects/ui_message_displayer.h"
#include "fps/core/entity/player.h"
#include "fps/core/items/item.h"
#include "fps/core/player/player_death.h"
#include "fps/core/player/player_movement.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/actors/alerts.h"
#include "scenes/enemies/body/hit.h"
#include "scenes/enemies/npc.h"
#include "survival/player/player_sur.h"

using namespace engine;

using namespace Brackfell;
using Thornvale::AttributeType;

namespace {

constexpr float kEncounterNoiseRange = 1000;  ///< Metres.
constexpr float kGraceTime = 3;               ///< Seconds.
constexpr float kLethalDamage = 1000;
constexpr float kLeastDamage = 1;
constexpr float kMostBluntedDamage = 999;
constexpr int kBodyPartOdds = 10;  ///< In 100, for each part but the trunk in turn.
constexpr int kHitLineHeight = 20;
constexpr int kTouchUse = 1;

/// Where a hit lands, and the attribute that defends it.
struct BodyPart {
  const char* name;
  AttributeType defence;
};

// The parts are drawn in turn, so the odds shrink: head 10 in 100, shoulders 9, legs 8.1, and the
// trunk takes the remaining 72.9.
BodyPart DrawBodyPart() {
  for (const BodyPart part : {BodyPart{"头部", AttributeType::头部防御}, BodyPart{"肩部", AttributeType::肩部防御},
                              BodyPart{"腿部", AttributeType::腿部防御}}) {
    if (CustomTools::概率运算(kBodyPartOdds, 100)) return part;
  }
  return {"身体", AttributeType::身体防御};
}

DamageType DamageTypeOf(Mirelock::HitType type) {
  using Mirelock::HitType;
  switch (type) {
    case HitType::Pistol:
    case HitType::Rifle:
    case HitType::Shotgun:
    case HitType::Sniper: return DamageType::Bullet;
    case HitType::Fist:
    case HitType::PistolMelee: return DamageType::Cut;
    case HitType::Explosion: return DamageType::Explosion;
    default: return DamageType::Generic;
  }
}

}  // namespace

ENGINE_REGISTER(FPS_Player);

void FPS_PlayAlertsSound::Describe(Type<FPS_PlayAlertsSound>& type) {
  type.Field("m_蹲伏", &FPS_PlayAlertsSound::m_蹲伏);
  type.Field("m_卧伏", &FPS_PlayAlertsSound::m_卧伏);
  type.Field("m_跳跃", &FPS_PlayAlertsSound::m_跳跃);
  type.Field("m_行走", &FPS_PlayAlertsSound::m_行走);
  type.Field("m_冲刺", &FPS_PlayAlertsSound::m_冲刺);
}

void FPS_Player::Describe(Type<FPS_Player>& type) {
  type.Field("playerMovement", &FPS_Player::playerMovement).Required();
  type.Field("m_灯光", &FPS_Player::m_灯光);
  type.Field("m_角色警报", &FPS_Player::m_角色警报);
  type.Field("m_接触空气墙", &FPS_Player::m_接触空气墙);
  type.Method("OnHit", &FPS_Player::OnHit);
  type.Method("自杀", &FPS_Player::自杀);
}

float FPS_Player::HealthMax() {
  // Zero means not read yet, so a stored zero is read again at the next call.
  if (healMax == 0) healMax = PlayerSur::f_角色属性最大值(AttributeType::生命);
  return healMax;
}

float FPS_Player::Stamina() {
  // Takes the attribute's current value, where HealthMax takes its maximum.
  if (staMax == 0) staMax = PlayerSur::f_角色属性值(AttributeType::耐力);
  return staMax;
}

std::shared_ptr<Items::Item> FPS_Player::f_当前武器() { return Player::Instance()->EquippedItem.Get(); }

// These fields are static and outlive the component, so they are cleared both on creation and on
// destruction. Otherwise the next scene could begin with old figures or with the trigger still
// held.
void FPS_Player::ForgetScene() {
  healMax = 0;
  staMax = 0;
  isFire = false;
  isAim = false;
}

void FPS_Player::OnCreated() {
  ForgetScene();
  instance = this;
  player = GetComponent<Player>();
  actor = GetComponent<Mirelock::Actor>();
  PlayerDeath::SetInstance(GetComponentInChildren<PlayerDeath>(Inactive::kInclude));
}

void FPS_Player::OnFirstFrame() {
  is_encounter = SceneRules::IsEncounter();
  StartRoutine(TakeOverSurvivor());
  if (m_灯光) m_灯光->Owner()->SetActive(SceneRules::IsLampOn());
}

Routine FPS_Player::TakeOverSurvivor() {
  co_await NextFrame();
  player->Health.Set(PlayerSur::f_角色属性值(AttributeType::生命));
  // An agility of 25 gives 1.25 times the speed. The speeds are multiplied in place, so a second
  // run on the same movement component would compound them.
  const float haste = 1 + PlayerSur::f_角色属性值(AttributeType::敏捷) / 100;
  playerMovement->m_CoreMovement.ForwardSpeed *= haste;
  playerMovement->m_CoreMovement.BackSpeed *= haste;
  playerMovement->m_CoreMovement.SideSpeed *= haste;

  m_角色免伤 = true;
  co_await Seconds(kGraceTime);
  m_角色免伤 = false;
}

void FPS_Player::OnFrame() { f_警报(NoiseRange()); }

// The first match wins: walking while crouched counts as crouching, and a jump while Run is active
// counts as running. Standing still gives 0.
float FPS_Player::NoiseRange() const {
  if (is_encounter) return kEncounterNoiseRange;
  if (player->Crouch.Active()) return m_角色警报.m_蹲伏;
  if (player->Prone.Active()) return m_角色警报.m_卧伏;
  if (player->Walk.Active()) return m_角色警报.m_行走;
  if (player->Run.Active()) return m_角色警报.m_冲刺;
  return player->Jump.Active() ? m_角色警报.m_跳跃 : 0;
}

void FPS_Player::OnPhysicsStep() {
  if (!AssetManager::m_安卓控制系统()) return;
  if (Input::KeyDown(Key::Tab)) player->Health.Set(PlayerSur::f_角色属性值(AttributeType::生命));
  if (isAim) {
    player->Aim.TryStart();
  } else {
    player->Aim.ForceStop();
  }
  if (!isFire) return;
  player->UseItem.Try(false, kTouchUse);
  player->UseItem.Try(true, kTouchUse);
}

// Static, but it reads `instance` and `actor`, so OnCreated must have run first.
void FPS_Player::f_警报(float range) { Mirelock::Alerts::Broadcast(instance->Position(), range, true, actor, true); }

void FPS_Player::f_检测武器() {
  const auto item = f_当前武器();
  if (!item || !item->IsBroken()) return;
  UI_MessageDisplayer::Push(item->Name() + "损坏了", kRed);
  Player::Instance()->DropItem.Try(item);
}

void FPS_Player::f_主角死亡() { NPC::f_停止所有攻击(); }

// Goes to ChangeHealth directly, without the hitbox that OnHit uses.
void FPS_Player::自杀() { player->ChangeHealth.Try({.Delta = -kLethalDamage}); }

void FPS_Player::OnHit(const Mirelock::Hit& hit) {
  // With no hitbox among the children the blow has no effect.
  if (const auto hitbox = GetComponentInChildren<Hitbox>()) hitbox->TakeDamage(Damage(hit));
}

DamageInfo FPS_Player::Damage(const Mirelock::Hit& hit) {
  // Damage counts as a loss whatever its sign: 12 and -12 both give a Delta of -12. Penetration is
  // left at its default.
  return {.Delta = -std::abs(hit.Damage),
          .DamageType = DamageTypeOf(hit.Type),
          .HitPoint = hit.Position,
          .HitNormal = hit.Normal};
}

DamageInfo FPS_Player::f_主角命中伤害运算(DamageInfo damageInfo) {
  const BodyPart part = DrawBodyPart();
  const float damage = f_攻防计算(damageInfo.Delta, PlayerSur::f_角色属性值(part.defence), damageInfo.m_穿透);
  // f_攻防计算 returns a positive amount, hence the minus. A result of 40 with a reduction of 0.25
  // gives a Delta of -30.
  damageInfo.Delta = -damage * (1 - Thornvale::PlayerData::Get()->f_当前免伤值());
  // The message shows the loss as a positive number, at least 1 and rounded to hundredths; the
  // returned Delta is not adjusted.
  UI_MessageDisplayer::Push(
      fmt::format("我被击中 <color=green><size=30>{} </size></color>造成伤害：<color=red><size=30>{}</size></color>",
                  part.name, ToText(Round(std::max(-damageInfo.Delta, kLeastDamage) * 100) / 100)),
      kWhite, kHitLineHeight);
  return damageInfo;
}

float FPS_Player::f_攻防计算(float _攻击, float _防御, float _穿透) {
  // Penetration must exceed the defence; equal values count as blocked. An attack of 30 with
  // penetration 20 against defence 10 does 40.
  if (_穿透 > _防御) return std::abs(_攻击) + _穿透 - _防御;
  // A blocked attack is scaled and then held between 1 and 999, so even a weak one does 1.
  return Clamp(std::abs(_攻击) * AssetManager::Instance()->m_未破防伤害系数, kLeastDamage, kMostBluntedDamage);
}
