#pragma once

#include "engine/scene/component.h"

namespace Mirelock {

class Actor;
class CharacterMotor;

/// Sent with "ToTarget": where the threat is believed to be, and how tall it is.
struct ActorTarget {
  engine::Vec3 Position;
  engine::Vec3 RelativeTopPosition;
  engine::Vec3 RelativeStandingTopPosition;
};

/// Sent with "ToSetThreat".
struct Threat {
  engine::Ref<Mirelock::Actor> Actor;
  engine::Vec3 Position;
};

/// Sent with "ToKeepCloseTo".
struct KeepCloseTo {
  engine::Vec3 Position;
  float Distance = 0;
};

/// A part of an enemy's mind. The parts talk by messages, orders ("To...") and news ("On..."), which reach every
/// component of the enemy that describes such a method; so any of them may be left off a template.
class AIBase : public engine::Component {
 protected:
  void OnCreated() override;

  void Message(engine::Name name) const { Owner()->Send(name); }
  template <class T>
  void Message(engine::Name name, const T& value) const {
    Owner()->Send(name, value);
  }

  bool IsAlive() const;
  float DistanceTo(engine::Vec3 point) const { return engine::Distance(Position(), point); }
  /// Seconds since the scene was loaded.
  static float Now();

  engine::Ref<Mirelock::Actor> _actor;
  engine::Ref<CharacterMotor> _motor;
};

}  // namespace Mirelock
