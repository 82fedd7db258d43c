#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
}

namespace Thornvale {

class Destructible;
class PlayerCharacter;

/// An arrow or bolt of the survival world. It hurts the first creature or player that its trigger touches.
class Projectile : public engine::Component, public engine::TriggerListener {
 public:
  float speed = 10;      ///< Metres a second.
  float duration = 10;   ///< Seconds until it goes.
  float gravity = 0.2f;  ///< How far `dir` sinks in a second.
  engine::Ref<engine::AudioClip> shoot_sound;

  // Set by whoever shoots it.
  int damage = 0;
  engine::Vec3 dir;
  engine::Ref<PlayerCharacter> player_shooter;
  engine::Ref<Destructible> shooter;

  static void Describe(engine::Type<Projectile>& type);

  /// Creates one from its template, flying from `from` along `direction`. The caller then names its shooter.
  static engine::Ref<Projectile> Launch(engine::Ref<engine::SceneObject> prefab, engine::Vec3 from,
                                        engine::Vec3 direction, int damage);

  /// Starts along `start_dir`, and bends into `dir` over a little more than `dist` metres.
  void SetInitialCurve(engine::Vec3 start_dir, float dist);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

  void Hurt(Destructible& target) const;
  /// Answers whether the object stops the projectile.
  bool Strike(engine::SceneObject& object) const;

  engine::Vec3 curve_dir;
  float curve_dist = 0;
  float timer = 0;
  bool spent = false;  ///< It has hit; the object lasts until the frame ends.
};

}  // namespace Thornvale
