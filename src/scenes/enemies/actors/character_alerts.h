#pragma once

#include "engine/scene/component.h"
#include "scenes/enemies/body/motor_listeners.h"

// The noises that a character makes. Every field is a range in metres, and one of 0 raises nothing.

namespace Mirelock {

/// The shouts of a character's mind.
class AIAlerts : public engine::Component {
 public:
  float Alert = 10;
  float Fear = 10;
  float CopCall = 10;
  float BackupCall = 10;
  float CoverSwitch = 10;
  float Assault = 10;

  static void Describe(engine::Type<AIAlerts>& type);

 private:
  template <float AIAlerts::*kRange>
  void ShoutFor() const {
    Shout(this->*kRange);
  }
  void Shout(float range) const;
};

/// The noises of a character's body.
class CharacterAlerts : public engine::Component, public ICharacterPhysicsListener, public ICharacterHealthListener {
 public:
  float Step = 10;
  float Hurt = 10;
  float Death = 10;
  float Jump = 10;
  float Land = 10;
  float Resurrect = 10;

  static void Describe(engine::Type<CharacterAlerts>& type);

  void OnHit() { Raise(Hurt, true); }
  void OnFootstep(engine::Vec3 position) override;
  void OnJump() override { Raise(Jump, false); }
  void OnLand() override { Raise(Land, false); }
  void OnDead() override { Raise(Death, true); }
  void OnResurrect() override { Raise(Resurrect, false); }

 private:
  void Raise(float range, bool isHostile) const;
};

/// Gives away whoever hits this object.
class HitAlerts : public engine::Component {
 public:
  float Range = 0;

  static void Describe(engine::Type<HitAlerts>& type);

  void OnHit(const Hit& hit);
};

}  // namespace Mirelock
