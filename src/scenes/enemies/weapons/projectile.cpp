/*
 * Flies an enemy's bullet in a straight line and delivers the hit prepared for it. Launch supplies
 * the direction, the range and the hit; OnFrame then moves the bullet until a contact or the end
 * of its range destroys it.
 */
#include "scenes/enemies/weapons/projectile.h"

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "fps/core/bridge/fps_player.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/weapons/base_gun.h"

using namespace engine;

namespace Mirelock {

ENGINE_REGISTER(Projectile);

void Projectile::Describe(Type<Projectile>& type) {
  type.Field("Speed", &Projectile::Speed);
  type.Field("m_碰撞图层", &Projectile::m_碰撞图层);
  type.Field("m_有效射程", &Projectile::m_有效射程);
}

void Projectile::Launch(Ref<BaseGun> from, const Mirelock::Hit& hit, Vec3 path) {
  gun = from;
  characterMotor = from->Character;
  m_有效射程 = from->Distance;
  Distance = Length(path);
  Direction = Normalized(path);
  Target = hit.Target;
  Hit = hit;
}

void Projectile::OnFrame() {
  const Vec3 from = Position();
  const float step = Speed * Time::Delta();
  Owner()->Translate(Direction * step);
  _path += step;

  // The ray starts where the bullet stood before this frame's move, so nothing along the step is
  // skipped.
  const auto contact = Physics::Raycast({from, Direction}, m_有效射程, m_碰撞图层);
  if (contact) Strike(contact->object);
  if (contact || _path > m_有效射程) Destroy(Owner());
}

void Projectile::Strike(Ref<SceneObject> struck) {
  // An ally takes no damage, but still stops the bullet, since OnFrame destroys it on any contact.
  if (Actor::AreAllies(Hit.Attacker, struck)) return;
  const Ref<FPS_Player> player = struck->GetComponentInParent<FPS_Player>();
  (player ? player->Owner() : struck)->Send("OnHit", Hit);
}

}  // namespace Mirelock
