#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "scenes/enemies/weapons/grenade_path.h"

namespace Mirelock {

class Actor;

/// An enemy's hand grenade. It flies by the same arithmetic that planned the throw, not by the simulation.
class Grenade : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Explosion;  ///< Author it inactive, so that its `Alert` can name the thrower.
  float ExplosionRadius = 4.5F;
  float CenterDamage = 150;
  float Bounciness = 0.3F;
  float Timer = 3;                                    ///< Seconds from activation to the explosion.
  engine::Ref<engine::SceneObject> ExplosionPreview;  ///< One metre across; shown at the size of the blast.
  float PreviewTime = 0;

  static void Describe(engine::Type<Grenade>& type);

  /// Those whose timers are running.
  static const std::vector<engine::Ref<Grenade>>& All();

  engine::Ref<Actor> Attacker() const { return _attacker; }
  /// Starts the timer, after `delay` seconds.
  void Activate(engine::Ref<Actor> attacker, float delay = 0);
  /// `step` is that of the planned path: only the same steps lead to the same place.
  void Fly(engine::Vec3 origin, engine::Vec3 velocity, float gravity, float step);
  /// Hurts one object with `fraction` of the full damage.
  virtual void Apply(engine::Ref<engine::SceneObject> target, engine::Vec3 position, engine::Vec3 normal,
                     float fraction);

 private:
  void OnFrame() override;
  void OnDestroyed() override;

  void StartTimer();
  void UpdateFlight();
  void UpdatePreview();
  void Explode();

  bool _hasExploded = false;
  bool _isActivated = false;
  engine::Ref<Actor> _attacker;
  float _timer = 0;
  bool _isFlying = false;
  GrenadeFlight _flight;
  engine::Vec3 _stepStart;
  float _step = 0;
  float _stepLeft = 0;   ///< Seconds until the grenade reaches the flight's position.
  engine::Vec3 _offset;  ///< From the path to the grenade, which left the hand a little off it.
  engine::Ref<engine::SceneObject> _preview;
};

}  // namespace Mirelock
