/*
 * Keeps what the AI asks about a character: its side, life, height, cover, and the zones that
 * change how far off it is seen. Other components report changes through the listener methods, and
 * the queries combine that state with the motor, health and brain on the same object. Each of
 * those may be absent, and the query then falls back on a default. An actor is in the shared
 * registry only while it is enabled.
 */
#include "scenes/enemies/actors/actor.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/prelude.h"
#include "scenes/enemies/body/character_health.h"
#include "scenes/enemies/body/character_motor.h"
#include "scenes/enemies/mind/base_brain.h"
#include "scenes/enemies/util.h"

using namespace engine;

namespace Mirelock {
namespace {

// Reported by an actor without a health component, whose fraction is likewise 1, so that it passes
// for unhurt.
constexpr float kEndlessHealth = 1e9F;

template <class Zone>
void AddOnce(std::vector<Ref<Zone>>& zones, Ref<Zone> zone) {
  // Entering a zone twice records it once, so a single leave is enough to end it.
  if (std::ranges::find(zones, zone) == zones.end()) zones.push_back(zone);
}

}  // namespace

ENGINE_REGISTER(Actor);

void Actor::Describe(Type<Actor>& type) {
  type.Field("Side", &Actor::Side);
  type.Field("IsAggressive", &Actor::IsAggressive);
  type.Method("OnAlerted", &Actor::OnAlerted);
  type.Method("OnEnterDarkness", &Actor::OnEnterDarkness);
  type.Method("OnLeaveDarkness", &Actor::OnLeaveDarkness);
  type.Method("OnEnterLight", &Actor::OnEnterLight);
  type.Method("OnLeaveLight", &Actor::OnLeaveLight);
  type.Method("OnEnterGrass", &Actor::OnEnterGrass);
  type.Method("OnLeaveGrass", &Actor::OnLeaveGrass);
}

bool Actor::AreAllies(Ref<SceneObject> first, Ref<SceneObject> second) {
  // An object that is missing or has no actor is nobody's ally.
  if (!first || !second) return false;
  const Ref<Actor> one = first->GetComponent<Actor>();
  const Ref<Actor> other = second->GetComponent<Actor>();
  return one && other && one->Side == other->Side;
}

// Without a motor the answer is false, whatever the character may hold.
bool Actor::IsArmed() const { return _motor && _motor->EquippedWeapon().Gun(); }

Ref<Actor> Actor::Threat() const {
  const Ref<BaseBrain> brain = GetComponent<BaseBrain>();
  // A brain has the last word: if it has no threat, the stored one is not used in its place.
  return brain ? brain->Threat() : _possibleThreat;
}

float Actor::Health() const { return _health ? _health->Health : kEndlessHealth; }

float Actor::HealthFraction() const {
  // The test of the maximum also keeps the division from a zero.
  return _health && _health->MaxHealth > 0 ? _health->Health / _health->MaxHealth : 1;
}

// Until a standing height has been reported, the measured height serves, which follows the
// collider's present size.
Vec3 Actor::RelativeStandingTopPosition() const { return kUp * (_hasStandingHeight ? _standingHeight : _height); }

Vec3 Actor::HeadDirection() const {
  // The direction runs from the head to the aim target. Without a motor, it is where the object
  // faces.
  return _motor ? Normalized(_motor->AimTarget() - _motor->VirtualHead()) : Forward();
}

float Actor::GetViewDistance(float viewDistance, bool isAlerted) const {
  if (_zones.grass.empty() || (_motor && _motor->IsCrouching()))
    return Util::GetViewDistance(viewDistance, _zones, isAlerted);
  // Grass counts only for an actor known to be crouching. One that stands, or has no motor, is
  // judged by darkness and light alone, with an empty list in place of the grass.
  return Util::GetViewDistance(viewDistance, {_zones.dark, _zones.light, {}}, isAlerted);
}

void Actor::OnDead() {
  _isAlive = false;
  // The dead give up their cover, and resurrection does not bring it back.
  OnLeaveCover();
}

void Actor::OnEnterCover(Ref<Mirelock::Cover> cover) {
  // The former cover is left first, so an actor is registered with one cover at a time. The new
  // cover must not be null.
  OnLeaveCover();
  _cover = cover;
  _cover->RegisterUser(this, Position());
}

void Actor::OnLeaveCover() {
  if (_cover) _cover->UnregisterUser(this);
  _cover = nullptr;
}

void Actor::OnStandingHeight(float value) {
  _hasStandingHeight = true;
  _standingHeight = value;
}

void Actor::OnEnterDarkness(Ref<DarkZone> zone) { AddOnce(_zones.dark, zone); }

void Actor::OnLeaveDarkness(Ref<DarkZone> zone) { std::erase(_zones.dark, zone); }

void Actor::OnEnterLight(Ref<LightZone> zone) { AddOnce(_zones.light, zone); }

void Actor::OnLeaveLight(Ref<LightZone> zone) { std::erase(_zones.light, zone); }

void Actor::OnEnterGrass(Ref<GrassZone> zone) { AddOnce(_zones.grass, zone); }

void Actor::OnLeaveGrass(Ref<GrassZone> zone) { std::erase(_zones.grass, zone); }

void Actor::OnCreated() {
  _collider = GetComponent<engine::Collider>();
  _motor = GetComponent<CharacterMotor>();
  _health = GetComponent<CharacterHealth>();
  _body = GetComponent<RigidBody>();
  // Measured here as well as in each frame, so that the height is known before the first one.
  MeasureHeight();
}

void Actor::OnEnabled() { Actors::Register(this); }

void Actor::OnFrame() {
  MeasureHeight();
  // Registers again each frame to keep the cover informed of where its user now stands.
  if (_cover) _cover->RegisterUser(this, Position());
}

void Actor::OnDisabled() { Actors::Unregister(this); }

void Actor::MeasureHeight() {
  // World bounds include the object's scale. Without a collider the height stays 0.
  if (_collider) _height = _collider->WorldBounds().Size().y;
}

}  // namespace Mirelock
