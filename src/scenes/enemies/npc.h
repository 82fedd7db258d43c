#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fps/core/damage/damage_info.h"
#include "scenes/enemies/npc_asset.h"

namespace Mirelock {
class Actor;
class CharacterHealth;
class CharacterMotor;
class FighterBrain;
}  // namespace Mirelock
class HixCollision;

/// An enemy as the game knows it: gives the body and its weapons the attributes of a definition and a level, and sees
/// to its hit zones, its death and its corpse.
class NPC : public engine::Component, public Brackfell::IDamageable {
 public:
  int m_等级 = 1;           ///< Level. A scene may set it before the first frame.
  int m_角色战斗力 = 0;     ///< Combat power, as of the last physics step.
  int m_尸体消失时间 = 10;  ///< Seconds until the corpse sinks.
  NPCAttribute m_属性;      ///< Attributes at its level.
  engine::Ref<NPCAsset> pCAsset;
  engine::Event<> DieEvent;

  /// Every enemy that has had its first frame. Those that were destroyed since read as empty.
  static inline std::vector<engine::Ref<NPC>> All_Npc;

  engine::Ref<Mirelock::CharacterMotor> characterMotor;
  engine::Ref<Mirelock::CharacterHealth> characterHealth;
  engine::Ref<Mirelock::Actor> actor;
  engine::Ref<Mirelock::FighterBrain> fighterBrain;
  std::vector<engine::Ref<HixCollision>> hixCollisions;  ///< On the bones; their copies take the hits.

  static void Describe(engine::Type<NPC>& type);

  /// Attack against defence: the damage of an attack (`攻击`) with a penetration (`穿透`) on a defence (`防御`).
  static float f_攻防计算(float 攻击, float 防御, float 穿透);
  /// Combat-power formula: of attack, defence, penetration, life and, for a ranged weapon (`_远程`), its rate.
  static int f_战斗力计算(float _攻击, float _防御, float _穿透, float _生命, float _攻速, bool _远程);
  /// Stop all attacks: every enemy forgets its threat.
  static void f_停止所有攻击();

  /// Level bonus: sets `m_属性` to that of level `q`.
  void f_等级属性加成(int q);
  /// Assign attributes: to the health, the weapons and the speed, which each call multiplies anew.
  void f_属性赋值();
  /// Initialise: both of the above, for `m_等级`.
  void f_初始化();
  /// Estimated combat power, on which rewards are based. 0 without a weapon in the right hand.
  int m_评估战力() const;

  void TakeDamage(Brackfell::DamageInfo damage) override;
  /// Attacked: searches at the point (`_攻击点`) that the attack came from.
  void f_收到攻击(engine::Vec3 _攻击点);
  /// Random ranged weapon: a survivor changes to one of the guns that it carries.
  void f_随机切换远程武器();

  /// Death.
  void f_角色死亡();
  /// Drop the weapon, and let the corpse vanish.
  void f_死亡掉落武器();
  /// Let the corpse vanish: it lies for a while and then sinks into the ground.
  void f_死亡尸体消失();

  /// Play a footstep.
  void f_播放脚步声();
  /// Play the sound of a swing.
  void f_播放攻击音效();
  /// Test: attacks the player.
  void 测试();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  void Arm(engine::Ref<engine::SceneObject> item) const;
  void SearchAt(engine::Vec3 point);
  engine::Routine PickGun();
  engine::Routine SinkCorpse();
};
