/*
 * Plays the clips of a gun's or a melee weapon's events at the weapon's position at that moment.
 * Unlike the effects of the same events, the sounds are not remembered here, so nothing in these
 * classes cuts them short when the weapon is put away.
 */
#include "scenes/enemies/feedback/weapon_sounds.h"

#include "data/tools/audio_play_object.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"

namespace Mirelock {

ENGINE_REGISTER(GunSounds);
ENGINE_REGISTER(MeleeSounds);

void GunSounds::Describe(engine::Type<GunSounds>& type) {
  type.Field("Eject", &GunSounds::Eject);
  type.Field("Rechamber", &GunSounds::Rechamber);
  type.Field("Pump", &GunSounds::Pump);
  type.Field("Fire", &GunSounds::Fire);
  type.Field("EmptyFire", &GunSounds::EmptyFire);
}

void GunSounds::OnEject() { AudioPlayObject::Play(Eject, Position()); }

void GunSounds::OnRechamber() { AudioPlayObject::Play(Rechamber, Position()); }

void GunSounds::OnPump() { AudioPlayObject::Play(Pump, Position()); }

void GunSounds::OnFire(float delay) {
  if (delay > 0) {
    // The callback comes back with a delay of 0, which takes the other branch. The position is
    // therefore read when the shot sounds, not when it was announced, and the sound comes from
    // where the gun has moved to.
    After(delay, [this] { OnFire(0); });
  } else {
    AudioPlayObject::Play(Fire, Position());
  }
}

void GunSounds::OnEmptyFire() { AudioPlayObject::Play(EmptyFire, Position()); }

void MeleeSounds::Describe(engine::Type<MeleeSounds>& type) {
  type.Field("Attack", &MeleeSounds::Attack);
  type.Field("Hit", &MeleeSounds::Hit);
  type.Field("Moment", &MeleeSounds::Moment);
}

void MeleeSounds::OnMeleeAttack() { AudioPlayObject::Play(Attack, Position()); }

void MeleeSounds::OnMeleeHit() { AudioPlayObject::Play(Hit, Position()); }

void MeleeSounds::OnMeleeMoment() { AudioPlayObject::Play(Moment, Position()); }

}  // namespace Mirelock
