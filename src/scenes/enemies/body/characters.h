#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Mirelock {

class Actor;
class CharacterMotor;

/// A motor together with its object and actor.
struct Character {
  bool IsValid = false;
  engine::Ref<engine::SceneObject> Object;
  engine::Ref<CharacterMotor> Motor;
  engine::Ref<Mirelock::Actor> Actor;

  /// Where the feet are in the main camera's view: x and y in 0..1, z in metres ahead. Zero without a camera.
  engine::Vec3 ViewportPoint() const;
  /// Whether the feet are on the screen, widened all round by `delta` of its height.
  bool IsInSight(float delta) const;
};

/// The motors that are enabled and alive.
class Characters {
 public:
  static void Register(engine::Ref<CharacterMotor> motor);
  static void Unregister(engine::Ref<CharacterMotor> motor);
  static Character Build(engine::Ref<CharacterMotor> motor);

  static int Count() { return static_cast<int>(_list.size()); }
  static Character Get(int index) { return _list.at(index); }
  /// An invalid record for an object without a motor.
  static Character Get(engine::Ref<engine::SceneObject> object);
  static std::vector<Character> AllAlive();

 private:
  static inline std::vector<Character> _list;
  static inline std::unordered_map<engine::Ref<engine::SceneObject>, Character> _dictionary;
};

}  // namespace Mirelock
