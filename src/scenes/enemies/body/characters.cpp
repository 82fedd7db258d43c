/*
 * Keeps one shared registry of motors in two forms: a list to count and index, and a map to find a
 * record by its object. Register and Unregister change both, whereas a lookup by object may add to
 * the map alone.
 */
#include "scenes/enemies/body/characters.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "scenes/enemies/actors/actor.h"
#include "scenes/enemies/body/character_motor.h"

using namespace engine;

namespace Mirelock {

Vec3 Character::ViewportPoint() const {
  const Ref<Camera> camera = Camera::Main();
  return Object && camera ? camera->WorldToViewportPoint(Object->Position()) : kZero;
}

bool Character::IsInSight(float delta) const {
  const Vec3 point = ViewportPoint();
  // The margin is a share of the height, so the aspect ratio converts it for x: 0.1 on a 1920 by
  // 1080 screen becomes about 0.056 sideways.
  const float sideways = delta * Screen::Size().y / Screen::Size().x;
  return point.z > 0 && std::abs(point.x - 0.5F) <= 0.5F + sideways && std::abs(point.y - 0.5F) <= 0.5F + delta;
}

void Characters::Register(Ref<CharacterMotor> motor) {
  if (!motor) return;
  const Character character = _dictionary[motor->Owner()] = Build(motor);
  // Matching by motor means that registering one twice refreshes its record and leaves Count
  // unchanged.
  const auto known = std::ranges::find(_list, motor, &Character::Motor);
  if (known == _list.end()) {
    _list.push_back(character);
  } else {
    *known = character;
  }
}

void Characters::Unregister(Ref<CharacterMotor> motor) {
  if (!motor) return;
  _dictionary.erase(motor->Owner());
  std::erase_if(_list, [&](const Character& character) { return character.Motor == motor; });
}

Character Characters::Build(Ref<CharacterMotor> motor) {
  return motor ? Character{true, motor->Owner(), motor, motor->GetComponent<Actor>()} : Character();
}

Character Characters::Get(Ref<SceneObject> object) {
  const auto known = _dictionary.find(object);
  if (known != _dictionary.end()) return known->second;
  // The answer is stored even without a motor; a later Register overwrites that invalid record.
  return _dictionary[object] = Build(object->GetComponent<CharacterMotor>());
}

std::vector<Character> Characters::AllAlive() {
  std::vector<Character> alive = _list;
  std::erase_if(alive, [](const Character& character) { return !character.Motor->IsAlive; });
  return alive;
}

}  // namespace Mirelock
