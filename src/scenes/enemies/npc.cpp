/*
 * Joins an enemy's definition to its body. When created it finds its components and detaches the
 * hit zones; on its first frame it clamps its level, enters the shared list, and turns the
 * definition into attributes that go to health, speed and weapons. Damage is translated and handed
 * to the motor, while alarms reach the search component unless a fight is on. Death arrives
 * through DieEvent: it silences the body, drops the weapon, starts the sinking routine and
 * switches off the colliders. Combat power is worked out again in each physics step from the
 * weapon then in the right hand.
 */
#include "scenes/enemies/npc.h"

#include "data/items/item_data.h"
#include "data/settings/asset_manager.h"
#include "data/tools/audio_play_object.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "fps/core/interaction/equipment_pickup.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_health.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/body/hix_collision.h"
#include "scenes/enemies/mind/ai_search.h"
#include "scenes/enemies/mind/fighter_brain.h"
#include "scenes/enemies/weapons/gun.h"
#include "scenes/enemies/weapons/melee.h"

using namespace engine;
using Brackfell::DamageType;
using Brackfell::EquipmentPickup;
using Mirelock::Gun;
using Mirelock::HitType;
using Mirelock::Melee;

namespace {

constexpr int kHighestLevel = 100;
// Tied to frames, not time: a depth of 3 takes about 300 frames, or 5 seconds at 60 frames a
// second.
constexpr float kSinkStep = 0.01F;  ///< Metres a frame.
constexpr float kSinkDepth = 3;
constexpr Vec3 kDeveloperSearchOffset{4, 0, 4};

HitType HitTypeOf(DamageType type) {
  switch (type) {
    case DamageType::Generic:
    case DamageType::Cut:
    case DamageType::Hit: return HitType::Machete;
    case DamageType::Stab:
    case DamageType::Bullet: return HitType::Rifle;
    case DamageType::Explosion:
    case DamageType::Fire: return HitType::Explosion;
    // Kinds not named above count as a blow of the fist.
    default: return HitType::Fist;
  }
}

template <class Weapon>
Ref<Weapon> WeaponOn(Ref<SceneObject> item) {
  return item ? item->GetComponent<Weapon>() : nullptr;
}

/// Puts the weapon's pickup in its place, if it has one that the player can take.
template <class Weapon>
Ref<EquipmentPickup> Drop(Ref<Weapon> weapon) {
  // Without a usable pickup the weapon stays active and in place, and the caller gets null.
  if (!weapon || !weapon->equipmentPickup || !weapon->equipmentPickup->itemData) return nullptr;
  weapon->Owner()->SetActive(false);
  return Instantiate(weapon->equipmentPickup, weapon->Position(), weapon->Rotation());
}

}  // namespace

ENGINE_REGISTER(NPC);

void NPC::Describe(Type<NPC>& type) {
  type.Field("m_等级", &NPC::m_等级);
  type.Field("m_尸体消失时间", &NPC::m_尸体消失时间);
  type.Field("pCAsset", &NPC::pCAsset).Required();
  type.Field("DieEvent", &NPC::DieEvent);
  type.Method("f_播放脚步声", &NPC::f_播放脚步声);
  type.Method("f_播放攻击音效", &NPC::f_播放攻击音效);
  type.Method("测试", &NPC::测试);
}

float NPC::f_攻防计算(float 攻击, float 防御, float 穿透) {
  // Attack 10 with penetration 5 against defence 3 gives 12. Penetration equal to the defence does
  // not break it, so the attack is then multiplied by the factor instead.
  return 穿透 > 防御 ? 攻击 + 穿透 - 防御 : 攻击 * AssetManager::Instance()->m_未破防伤害系数;
}

int NPC::f_战斗力计算(float _攻击, float _防御, float _穿透, float _生命, float _攻速, bool _远程) {
  // Attack 20, penetration 5, defence 10 and life 100 give 135 for a melee weapon, whose rate is
  // ignored; a ranged one with rate 2 gives 160.
  return TruncateToInt((_攻击 + _穿透) * (_远程 ? _攻速 : 1) + _防御 + _生命);
}

void NPC::f_停止所有攻击() {
  // Walks a copy, so a receiver that changes the list cannot upset the loop; destroyed enemies
  // read as empty and are passed over.
  for (const Ref<NPC> npc : std::vector(All_Npc)) {
    if (npc) npc->Owner()->Send("ToForget");
  }
}

void NPC::f_等级属性加成(int q) { m_属性 = pCAsset->f_综合属性(q); }

void NPC::f_属性赋值() {
  characterHealth->Health = characterHealth->MaxHealth = static_cast<float>(m_属性.m_生命);
  // An agility of 20 makes the speed 1.2 times what it was, and a second call would make it 1.44
  // times.
  characterMotor->Speed *= 1 + static_cast<float>(m_属性.m_敏捷) / 100;
  Arm(characterMotor->Weapon.RightItem);
  Arm(characterMotor->Weapon.LeftItem);
}

void NPC::f_初始化() {
  // The attributes must be worked out first, since the next step hands them on.
  f_等级属性加成(m_等级);
  f_属性赋值();
}

int NPC::m_评估战力() const {
  // The mean of head and body in whole numbers: 5 and 8 give 6. Shoulders and legs do not count.
  const int defence = (m_属性.m_头部防御 + m_属性.m_身体防御) / 2;
  const auto power = [&](float attack, float penetration, float rate, bool isRanged) {
    return f_战斗力计算(attack, static_cast<float>(defence), penetration, static_cast<float>(m_属性.m_生命), rate,
                        isRanged);
  };
  const Ref<SceneObject> item = characterMotor->Weapon.RightItem;
  if (const Ref<Gun> gun = WeaponOn<Gun>(item))
    return power(gun->m_伤害, static_cast<float>(gun->m_穿透), gun->Rate, true);
  if (const Ref<Melee> melee = WeaponOn<Melee>(item)) return power(melee->m_伤害, melee->m_穿透, 1, false);
  return 0;
}

void NPC::TakeDamage(Brackfell::DamageInfo damage) {
  const Ref<FPS_Player> player = FPS_Player::Instance();
  // The delta is passed on reversed, and the penetration loses its fraction. Without a player the
  // fourth value is null.
  characterMotor->OnHit({damage.HitPoint, damage.HitNormal, -damage.Delta, player ? player->Owner() : nullptr, Owner(),
                         HitTypeOf(damage.DamageType), 0, TruncateToInt(damage.m_穿透)});
}

void NPC::f_收到攻击(Vec3 _攻击点) { SearchAt(_攻击点); }

void NPC::f_随机切换远程武器() {
  if (pCAsset->m_类型 == NPCType::幸存者) StartRoutine(PickGun());
}

void NPC::f_角色死亡() {
  if (const Ref<AudioSource> source = GetComponent<AudioSource>()) source->SetEnabled(false);
  f_死亡掉落武器();
  // Includes inactive children, so the colliders of a weapon below this object that was switched
  // off by the drop are reached too.
  for (const Ref<Collider> collider : GetComponentsInChildren<Collider>(Inactive::kInclude))
    collider->SetEnabled(false);
}

void NPC::f_死亡掉落武器() {
  const Ref<SceneObject> item = characterMotor->Weapon.RightItem;
  const Ref<Gun> gun = WeaponOn<Gun>(item);
  // The pickup keeps a reference to the very gun it stands for. An empty hand or a melee weapon
  // makes `gun` null, and Drop then does nothing.
  if (const Ref<EquipmentPickup> pickup = Drop(gun)) pickup->m_敌方掉落远程武器 = gun;
  Drop(WeaponOn<Melee>(item));
  f_死亡尸体消失();
}

void NPC::f_死亡尸体消失() { StartRoutine(SinkCorpse()); }

void NPC::f_播放脚步声() { AudioPlayObject::Play(AssetManager::m_音效().m_堡垒地面靴子脚步声, Position()); }

void NPC::f_播放攻击音效() { AudioPlayObject::Play(AssetManager::m_音效().m_挥舞武器1, Position()); }

void NPC::测试() {
  Log::Info("测试");
  Owner()->Send("ToAttack", FPS_Player::actor);
}

void NPC::OnCreated() {
  characterMotor = GetComponent<Mirelock::CharacterMotor>();
  characterHealth = GetComponent<Mirelock::CharacterHealth>();
  fighterBrain = GetComponent<Mirelock::FighterBrain>();
  hixCollisions = GetComponentsInChildren<HixCollision>();
  // Needs the motor, so it has to follow the lookup above.
  for (const Ref<HixCollision> zone : hixCollisions) zone->Detach(characterMotor);
}

void NPC::OnFirstFrame() {
  // Comes before the attributes are worked out, so the curves are read at a level from 1 to 100
  // whatever the scene has set.
  m_等级 = ClampInt(m_等级, 1, kHighestLevel);
  // Clears out destroyed enemies as each new one joins, which keeps the list from growing without
  // end.
  std::erase(All_Npc, nullptr);
  All_Npc.push_back(this);
  actor = GetComponent<Mirelock::Actor>();
  f_初始化();
  DieEvent.Add(this, &NPC::f_角色死亡);
}

void NPC::OnPhysicsStep() { m_角色战斗力 = m_评估战力(); }

void NPC::OnFrame() {
  if (Input::KeyDown(Key::Tab)) SearchAt(Position() + kDeveloperSearchOffset);
}

void NPC::Arm(Ref<SceneObject> item) const {
  // Melee is tried first, so an item with both components has only its melee values set. Values
  // are replaced, not added to, so arming twice changes nothing.
  if (const Ref<Melee> melee = WeaponOn<Melee>(item)) {
    melee->m_伤害 = static_cast<float>(m_属性.m_攻击);
    melee->m_穿透 = static_cast<float>(m_属性.m_穿透);
  } else if (const Ref<Gun> gun = WeaponOn<Gun>(item)) {
    gun->m_伤害 = static_cast<float>(m_属性.m_攻击);
    gun->m_穿透 = m_属性.m_穿透;
  }
}

void NPC::SearchAt(Vec3 point) {
  // One who is fighting already is not called away from it.
  const Ref<Mirelock::AISearch> search = GetComponent<Mirelock::AISearch>();
  // Without a search component nothing happens; without a brain the search goes ahead. The second
  // value leads from here to the point.
  if (search && !(fighterBrain && fighterBrain->HasLiveThreat())) search->ToSearchAt({point, point - Position(), true});
}

Routine NPC::PickGun() {
  co_await NextFrame();
  const Ref<Gun> gun = Random::Pick(GetComponentsInChildren<Gun>(Inactive::kInclude));
  // The old weapon stays in hand if there is no motor or no gun was picked.
  if (characterMotor && gun) characterMotor->Weapon.RightItem = gun->Owner();
}

Routine NPC::SinkCorpse() {
  co_await Seconds(static_cast<float>(m_尸体消失时间));
  const Vec3 start = Position();
  // Measures from where the corpse lay when the wait ended, along its own up axis, and destroys
  // the whole object once it is deep enough.
  while (Distance(start, Position()) < kSinkDepth) {
    Owner()->Translate(Owner()->Up() * -kSinkStep);
    co_await NextFrame();
  }
  Destroy(Owner());
}
