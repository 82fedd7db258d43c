#pragma once

#include <memory>

#include "engine/math/geometry.h"
#include "engine/scene/scene.h"

namespace engine {
struct RaycastHit;
}
namespace Brackfell::Items {
class Item;
}

// What several kinds of weapon do alike.
namespace Brackfell {

class EquipmentItem;

/// Takes a point of durability off an item that wears. Worn out in the player's hand, it is reported and dropped.
void WearDown(const std::shared_ptr<Items::Item>& item);
/// Pushes the body that was hit, if there is one.
void PushBody(const engine::RaycastHit& hit, engine::Vec3 impulse);
/// One ray along the view as it is now, with the spread of the player's stance.
engine::Ray FreshAim(const EquipmentItem& weapon);
/// Makes a shrinking pool for the template, if there is one, whose objects return after `lifetime` seconds.
void CreateEffectPool(engine::Ref<engine::SceneObject> original, int minSize, int maxSize, float lifetime);

/// A new projectile that faces along `aim`, at `offset` from its origin along the weapon's axes.
template <class T>
engine::Ref<T> SpawnAlong(engine::Ref<T> original, const engine::Ray& aim, const engine::SceneObject& weapon,
                          engine::Vec3 offset) {
  return engine::Instantiate(original, aim.origin + weapon.VectorToWorld(offset),
                             engine::LookRotation(aim.direction, weapon.Up()));
}

}  // namespace Brackfell
