#pragma once

#include "engine/scene/component.h"
#include "scenes/enemies/actors/visibility_zones.h"
#include "scenes/enemies/body/motor_listeners.h"
#include "scenes/enemies/object_registry.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace Mirelock {

class CharacterHealth;
class CharacterMotor;

/// A character as the AI knows it: every enemy, and the player.
class Actor : public engine::Component,
              public ICharacterHeightListener,
              public ICharacterCoverListener,
              public ICharacterHealthListener {
 public:
  int Side = 0;              ///< Actors of one side are allies.
  bool IsAggressive = true;  ///< False for a civilian.

  static void Describe(engine::Type<Actor>& type);

  /// Whether both objects carry an actor, and the two are of one side.
  static bool AreAllies(engine::Ref<engine::SceneObject> first, engine::Ref<engine::SceneObject> second);

  bool IsAlive() const { return _isAlive; }
  bool IsAlerted() const { return _isAlerted; }
  /// Whether it holds a gun.
  bool IsArmed() const;
  engine::Ref<Mirelock::Cover> Cover() const { return _cover; }
  engine::Ref<engine::Collider> Collider() const { return _collider; }
  engine::Ref<engine::RigidBody> Body() const { return _body; }
  /// Empty for the player.
  engine::Ref<CharacterMotor> Motor() const { return _motor; }
  engine::Ref<Actor> Threat() const;
  float Health() const;
  float HealthFraction() const;

  engine::Vec3 RelativeTopPosition() const { return engine::kUp * _height; }
  engine::Vec3 TopPosition() const { return Position() + RelativeTopPosition(); }
  engine::Vec3 RelativeStandingTopPosition() const;
  engine::Vec3 StandingTopPosition() const { return Position() + RelativeStandingTopPosition(); }
  engine::Vec3 HeadDirection() const;

  /// From how far this actor is seen by a viewer who otherwise sees `viewDistance` far.
  float GetViewDistance(float viewDistance, bool isAlerted) const;

  void OnAlerted() { _isAlerted = true; }
  void OnDead() override;
  void OnResurrect() override { _isAlive = true; }
  void OnEnterCover(engine::Ref<Mirelock::Cover> cover) override;
  void OnLeaveCover() override;
  void OnStandingHeight(float value) override;

  void OnEnterDarkness(engine::Ref<DarkZone> zone);
  void OnLeaveDarkness(engine::Ref<DarkZone> zone);
  void OnEnterLight(engine::Ref<LightZone> zone);
  void OnLeaveLight(engine::Ref<LightZone> zone);
  void OnEnterGrass(engine::Ref<GrassZone> zone);
  void OnLeaveGrass(engine::Ref<GrassZone> zone);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

  void MeasureHeight();

  bool _isAlive = true;
  engine::Ref<Mirelock::Cover> _cover;
  bool _hasStandingHeight = false;
  float _standingHeight = 0;
  float _height = 0;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<CharacterMotor> _motor;
  engine::Ref<CharacterHealth> _health;
  engine::Ref<engine::RigidBody> _body;
  engine::Ref<Actor> _possibleThreat;  ///< The threat of a character without a brain.
  VisibilityZones _zones;
  bool _isAlerted = false;
};

using Actors = ObjectRegistry<Actor>;

}  // namespace Mirelock
