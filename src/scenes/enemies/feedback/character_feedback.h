#pragma once

#include "engine/scene/component.h"
#include "scenes/enemies/body/motor_listeners.h"

namespace Mirelock {

class CharacterMotor;

/// What a body's sounds and its effects have in common: they stop at death, and do not repeat too quickly.
class CharacterFeedback : public engine::Component, public ICharacterPhysicsListener, public ICharacterHealthListener {
 public:
  float BigDamageThreshold = 50;

  static void Describe(engine::Type<CharacterFeedback>& type);

  virtual void OnBlock(const Hit& hit) = 0;
  virtual void OnTakenHit(const Hit& hit) = 0;

 protected:
  bool IsAlive() const;
  /// Whether a landing, or a cry of pain, may be shown now. Answering yes starts the wait for the next.
  bool TakeLandTurn();
  bool TakeHurtTurn();

 private:
  void OnCreated() override;
  void OnLateFrame() override;

  bool TakeTurn(float& timer, float wait) const;

  engine::Ref<CharacterMotor> _motor;
  float _hurtSoundTimer = 0;
  float _fallSoundTimer = 0;
};

}  // namespace Mirelock
