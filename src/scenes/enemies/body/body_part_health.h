#pragma once

#include "engine/scene/component.h"
#include "scenes/enemies/body/hit.h"

namespace Mirelock {

class CharacterHealth;

/// A limb that passes the hits of enemy weapons on to its character.
class BodyPartHealth : public engine::Component {
 public:
  engine::Ref<CharacterHealth> TargetOveride;  ///< The owner, when that is not the nearest health above.
  float DamageScale = 1;

  static void Describe(engine::Type<BodyPartHealth>& type);

  /// The enabled limb on that object, if any.
  static engine::Ref<BodyPartHealth> Get(engine::Ref<engine::SceneObject> object);
  static bool Contains(engine::Ref<engine::SceneObject> object) { return Get(object) != nullptr; }
  /// The character's object for a limb that has one, and otherwise the object itself.
  static engine::Ref<engine::SceneObject> OwnerOf(engine::Ref<engine::SceneObject> object);

  engine::Ref<CharacterHealth> Target() const { return TargetOveride ? TargetOveride : _target; }

  void OnHit(Hit hit);

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  engine::Ref<CharacterHealth> _target;
};

}  // namespace Mirelock
