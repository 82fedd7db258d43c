#pragma once

#include <vector>

#include "engine/physics/contact_listeners.h"
#include "scenes/enemies/body/hit.h"
#include "scenes/enemies/listeners.h"
#include "scenes/enemies/weapons/base_melee.h"
#include "scenes/enemies/weapons/weapon_listeners.h"

namespace Mirelock {

class Actor;

/// A fist or a blade: strikes what its trigger meets during a swing, each thing once.
class Melee : public BaseMelee, public engine::TriggerListener {
 public:
  float m_伤害 = 20;                 ///< Damage.
  float m_穿透 = 0;                  ///< Penetration.
  float Cooldown = 0.5F;             ///< Seconds from the start of one attack to the next.
  float DamageResponseWaitTime = 0;  ///< The `ReactionDelay` of its hits.
  engine::Ref<Actor> actor;          ///< The wielder, whose allies are spared.

  Hit hitInfo;                                                ///< The last contact of the running attack.
  std::vector<engine::Ref<engine::Collider>> m_击中对象列表;  ///< The struck colliders that are still in the trigger.

  static void Describe(engine::Type<Melee>& type);

  bool Request() const override { return !_isAttacking && _cooldown == 0; }
  void Begin() override;
  void End() override;
  void BeginScan() override;
  void EndScan() override;
  void Moment() override;

  /// Extra melee damage: multiplies the last contact's damage, and deals it again to a player who is still there.
  void f_近战附加伤害(float factor);

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
  void OnTriggerExit(engine::Ref<engine::Collider> other) override;

  bool IsSpared(engine::Ref<engine::SceneObject> struck) const;

  bool _isAttacking = false;
  bool _isScanning = false;
  float _cooldown = 0;
  std::vector<engine::Ref<engine::SceneObject>> _receptors;
  Listeners<IMeleeListener> _listeners;
  engine::Ref<engine::Collider> _collider;
};

}  // namespace Mirelock
