#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "fps/core/damage/damage_info.h"

namespace engine {
class Light;
}

namespace Brackfell::Items {
class Item;
}

namespace Brackfell {
class Player;
class PlayerMovement;
}  // namespace Brackfell

namespace Mirelock {
class Actor;
struct Hit;
}  // namespace Mirelock

/// How far, in metres, enemies hear each way of moving.
struct FPS_PlayAlertsSound {
  float m_蹲伏 = 0;  ///< Crouching.
  float m_卧伏 = 0;  ///< Prone.
  float m_跳跃 = 0;  ///< Jumping.
  float m_行走 = 0;  ///< Walking.
  float m_冲刺 = 0;  ///< Sprinting.

  static void Describe(engine::Type<FPS_PlayAlertsSound>& type);
};

/// Ties the first-person player to the survivor's attributes, to the enemies and to the touch controls.
class FPS_Player : public engine::Component {
 public:
  static inline engine::Ref<Mirelock::Actor> actor;  ///< The player as the enemies know it.
  static inline bool isFire = false;                 ///< The touch trigger is held.
  static inline bool isAim = false;                  ///< Touch aiming is switched on.

  engine::Ref<Brackfell::PlayerMovement> playerMovement;
  engine::Ref<engine::Light> m_灯光;  ///< The lamp.
  FPS_PlayAlertsSound m_角色警报;     ///< The player's noise.
  engine::Event<> m_接触空气墙;       ///< The player has touched an air wall: a trigger on layer 31.
  bool m_角色免伤 = false;            ///< Invulnerable: marks the scene's first seconds. No damage path asks for it.

  static void Describe(engine::Type<FPS_Player>& type);

  static engine::Ref<FPS_Player> Instance() { return instance; }
  /// These two are read from the save once in each combat scene.
  static float HealthMax();
  static float Stamina();
  /// Current weapon.
  static std::shared_ptr<Brackfell::Items::Item> f_当前武器();

  /// Alert: a noise of the player's that carries `range` metres.
  static void f_警报(float range);
  /// Check weapon: drops the held item if it is worn out.
  static void f_检测武器();
  /// Player death: the enemies stop attacking.
  static void f_主角死亡();

  /// Where the enemies' blows arrive.
  void OnHit(const Mirelock::Hit& hit);
  static Brackfell::DamageInfo Damage(const Mirelock::Hit& hit);
  /// Player hit calculation: draws a body part, lessens the damage by its defence, and reports it in the feed.
  static Brackfell::DamageInfo f_主角命中伤害运算(Brackfell::DamageInfo damageInfo);
  /// Attack against defence: the damage that an attack of this penetration does.
  static float f_攻防计算(float _攻击, float _防御, float _穿透);
  /// Suicide.
  void 自杀();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroyed() override { ForgetScene(); }

  static void ForgetScene();
  engine::Routine TakeOverSurvivor();
  float NoiseRange() const;

  static inline engine::Ref<FPS_Player> instance;
  static inline float healMax = 0;
  static inline float staMax = 0;

  engine::Ref<Brackfell::Player> player;
  bool is_encounter = false;
};
