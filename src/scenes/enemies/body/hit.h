#pragma once

#include <string>
#include <utility>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {
class SceneObject;
}

namespace Mirelock {

/// The kind of weapon that dealt a blow.
enum class HitType {
  Pistol = 0,
  Rifle = 1,
  Shotgun = 2,
  Sniper = 3,
  Fist = 4,
  Machete = 5,
  PistolMelee = 6,
  RifleMelee = 7,
  ShotgunMelee = 8,
  SniperMelee = 9,
  Explosion = 10,
};

inline constexpr char kHeadPart[] = "头部";
inline constexpr char kBodyPart[] = "身体";

/// One blow, on an enemy or on the player. It travels as the argument of the message "OnHit".
struct Hit {
  engine::Vec3 Position;
  engine::Vec3 Normal;                        ///< Points back towards where the blow came from.
  float Damage = 0;                           ///< Before the defence, until the motor has applied that.
  int m_穿透 = 0;                             ///< Penetration.
  std::string m_击中部位 = kBodyPart;         ///< Body part hit.
  engine::Ref<engine::SceneObject> Attacker;  ///< May be empty.
  engine::Ref<engine::SceneObject> Target;
  HitType Type = HitType::Pistol;
  float ReactionDelay = 0;  ///< Seconds that must lie between the target's last reaction and one to this.

  Hit() = default;
  Hit(engine::Vec3 position, engine::Vec3 normal, float damage, engine::Ref<engine::SceneObject> attacker,
      engine::Ref<engine::SceneObject> target, HitType type, float reactionDelay = 0, int penetration = 0,
      std::string part = kBodyPart)
      : Position(position),
        Normal(normal),
        Damage(damage),
        m_穿透(penetration),
        m_击中部位(std::move(part)),
        Attacker(attacker),
        Target(target),
        Type(type),
        ReactionDelay(reactionDelay) {}

  bool IsMelee() const { return Type >= HitType::Fist && Type <= HitType::SniperMelee; }
  bool IsOnHead() const { return m_击中部位 == kHeadPart; }
};

}  // namespace Mirelock
