#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "scenes/enemies/weapons/weapon_listeners.h"

namespace engine {
class AudioClip;
}

// Each field lists the clips of one event, of which one is played at random where the weapon is.

namespace Mirelock {

/// The sounds of the gun beside it.
class GunSounds : public engine::Component, public IGunListener {
 public:
  std::vector<engine::Ref<engine::AudioClip>> Eject;
  std::vector<engine::Ref<engine::AudioClip>> Rechamber;
  std::vector<engine::Ref<engine::AudioClip>> Pump;
  std::vector<engine::Ref<engine::AudioClip>> Fire;
  std::vector<engine::Ref<engine::AudioClip>> EmptyFire;

  static void Describe(engine::Type<GunSounds>& type);

  void OnEject() override;
  void OnRechamber() override;
  void OnPump() override;
  void OnFire(float delay) override;
  void OnEmptyFire() override;
};

/// The sounds of the melee weapon beside it.
class MeleeSounds : public engine::Component, public IMeleeListener {
 public:
  std::vector<engine::Ref<engine::AudioClip>> Attack;
  std::vector<engine::Ref<engine::AudioClip>> Hit;
  std::vector<engine::Ref<engine::AudioClip>> Moment;

  static void Describe(engine::Type<MeleeSounds>& type);

  void OnMeleeAttack() override;
  void OnMeleeHit() override;
  void OnMeleeMoment() override;
};

}  // namespace Mirelock
