// Taking a hit: defence, blocks, the stagger, and what the player is shown of it.

#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/animation/animator.h"
#include "engine/prelude.h"
#include "fps/core/effects/ui_message_displayer.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_health.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/feedback/hit_impact_effect.h"
#include "scenes/enemies/npc.h"
#include "scenes/enemies/overlays/enemy_health_bar.h"
#include "scenes/enemies/util.h"
#include "scenes/enemies/weapons/base_gun.h"
#include "scenes/enemies/weapons/base_melee.h"

using namespace engine;

namespace Mirelock {
namespace {

constexpr float kLeastDamage = 1;
constexpr float kMostDamage = 999;
constexpr int kHeadLineHeight = 16;
constexpr int kBodyLineHeight = 30;
constexpr float kStandingStill = 0.1F;
constexpr float kMovingHitType = -1;

float DamageAfterDefence(const Hit& hit, const NPCAttribute& attributes) {
  const int defence = hit.IsOnHead() ? attributes.m_头部防御 : attributes.m_身体防御;
  const float damage = NPC::f_攻防计算(hit.Damage, static_cast<float>(defence), static_cast<float>(hit.m_穿透));
  // The sign is dropped and the result limited: 0 becomes 1, -5 becomes 5 and 1500 becomes 999.
  // Every hit that gets this far thus costs something.
  return Clamp(std::abs(damage), kLeastDamage, kMostDamage);
}

void ReportInFeed(const Hit& hit, const NPCAsset& enemy) {
  const std::string line =
      enemy.titlePro() +
      (hit.IsOnHead() ? " 被击中<color=green><size=30>头部</size></color> 造成伤害" : " 被击中 造成伤害： ") +
      fmt::format("<color=red><size=30>{0}</size></color>", TruncateToInt(hit.Damage));
  Brackfell::UI_MessageDisplayer::Push(line, kWhite, hit.IsOnHead() ? kHeadLineHeight : kBodyLineHeight);
}

void PlaySurvivorSounds(const Hit& hit, Vec3 position) {
  // An explosion brings only the cry, without the sound of an impact.
  if (hit.Type != HitType::Explosion) AudioPlayObject::Play(AssetManager::m_音效().m_人物被击中音, position);
  AudioPlayObject::Play(AssetManager::m_音效().m_人物被击中叫声, position);
}

void NotifyAttacker(const Hit& hit) {
  if (hit.Attacker) hit.Attacker->Send("NotifySuccessfulHit", hit);
}

}  // namespace

// Works on its own copy of the hit, so the damage written into it below is what the block, the
// "OnTakenHit" message and the attacker receive. Hits on the dead and between allies stop at once.
void CharacterMotor::OnHit(Hit hit) {
  if (!IsAlive || Actor::AreAllies(hit.Attacker, hit.Target)) return;
  if (!nPC) nPC = GetComponent<NPC>();

  hit.Damage = DamageAfterDefence(hit, nPC->m_属性);
  if (hit.Attacker) {
    nPC->f_收到攻击(hit.Attacker->Position());
    HitImpactEffect::Play(hit.Position);
  }
  ReportInFeed(hit, *nPC->pCAsset);
  // A block ends the matter: there is no stagger, no "OnTakenHit" and no word to the attacker.
  if (TryBlock(hit)) return;
  // A thrower who does not drop his grenade when hit goes on with the throw. The attacker still
  // hears of the hit, but neither the stagger nor "OnTakenHit" follows.
  if (_isThrowing && !Grenade.DropOnHit) {
    NotifyAttacker(hit);
    return;
  }
  // Lets the grenade fall without a push before the stagger takes over the body.
  if (_isThrowing) ReleaseGrenade(false);
  // When no stagger is possible the body still flinches through `_ik`, except during a melee
  // attack, whose motion is left alone.
  if (!TryStagger(hit) && !_isPerformingMelee)
    _ik.Hit(hit.Normal, HitResponseSettings.Strength, HitResponseSettings.Wait);

  Owner()->Send("OnTakenHit", hit);
  if (nPC->pCAsset->m_类型 == NPCType::幸存者) PlaySurvivorSounds(hit, Position());
  NotifyAttacker(hit);
  if (L_敌方血条::Instance) L_敌方血条::Instance->f_显示(GetComponent<CharacterHealth>());
}

// Reached by name through the `Send` in `NotifyAttacker`, so the two names have to stay alike. The
// gun's own event is raised only for hits that were not melee, since the weapon in hand may have
// both parts.
void CharacterMotor::NotifySuccessfulHit(const Hit& hit) {
  _successfulHitListeners.Tell(&ICharacterSuccessfulHitListener::OnSuccessfulHit, hit);
  SuccessfullyHit.Invoke(hit);
  const Ref<BaseGun> gun = _equippedWeapon.Gun();
  if (gun && !hit.IsMelee()) gun->SuccessfulyHit.Invoke(hit);
}

// The stagger's flag is cleared in any case, but the wait and the trigger follow only if a stagger
// was running and the animation is wanted.
void CharacterMotor::CancelGetHit(float time, bool triggerAnimation) {
  if (!std::exchange(_isGettingHit, false) || !triggerAnimation) return;
  _getHitWait = time;
  _animator->SetTrigger("CancelGetHit");
}

void CharacterMotor::CancelAndPreventGetHit(float time, bool triggerAnimation) {
  CancelGetHit(time, triggerAnimation);
  // Set again because `CancelGetHit` may return before setting it. This way further staggers are
  // held off even when none was running.
  _getHitWait = time;
}

bool CharacterMotor::TryBlock(const Hit& hit) {
  // The normal must point into the half-space before the body, so a blow from behind or exactly
  // from the side cannot be blocked.
  if (!hit.IsMelee() || !IsBlocking() || Dot(Forward(), hit.Normal) <= 0) return false;
  // An active shield takes the blow itself and comes before the weapon check, so it stops a
  // machete even when the main weapon is fists.
  if (_equippedWeapon.Shield && _equippedWeapon.Shield->IsActive()) {
    _equippedWeapon.Shield->Send("OnHit", hit);
    return true;
  }
  if (_equippedWeapon.MainMelee()->Type == WeaponType::Fist && hit.Type == HitType::Machete) return false;
  _animator->SetTrigger("SuccessfulBlock");
  Owner()->Send("OnBlock", hit);
  return true;
}

bool CharacterMotor::TryStagger(const Hit& hit) {
  const bool isChangingWeapon = _weaponEquipState == Mirelock::WeaponEquipState::equipping ||
                                _weaponEquipState == Mirelock::WeaponEquipState::unequipping;
  if (_getHitWait > 0 || Time::SinceSceneLoad() - _lastHitTime < hit.ReactionDelay || isChangingWeapon) return false;

  InterruptMelee();
  _animator->SetFloat("GetHitAngle", DeltaAngle(Yaw(), Util::HorizontalAngle(hit.Normal)));
  // A body standing still, or already staggering, reacts by its current pose. A moving one gets
  // type -1 together with the direction of its movement.
  if (Length(_localMovement) <= kStandingStill || _isGettingHit) {
    _animator->SetFloat("GetHitType", static_cast<float>(CurrentPose().kind));
  } else {
    _animator->SetFloat("GetHitType", kMovingHitType);
    _animator->SetFloat("GetHitMove", Util::HorizontalAngle(_localMovement));
  }
  _lastHitTime = Time::SinceSceneLoad();
  // A cancel left over from an earlier stagger would otherwise cut this new one short.
  _animator->ResetTrigger("CancelGetHit");
  _animator->SetTrigger("GetHit");
  return true;
}

}  // namespace Mirelock
