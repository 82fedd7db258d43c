#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/instances.h"

namespace engine {
class Animator;
}

namespace Thornvale {

class AnimalWild;
class Character;
class PlayerCharacter;
class Selectable;

/// Makes a creature a mount. While it is ridden, the rider's controls take the place of its wild behaviour.
class AnimalRide : public engine::Component {
 public:
  float ride_speed = 5;                        ///< Metres a second.
  engine::Ref<engine::SceneObject> ride_root;  ///< The seat.
  bool use_navmesh = true;                     ///< While it is ridden.

  static void Describe(engine::Type<AnimalRide>& type);
  static engine::Ref<AnimalRide> GetNearest(engine::Vec3 pos, float range) { return animal_list.Nearest(pos, range); }
  static const std::vector<engine::Ref<AnimalRide>>& GetAll() { return animal_list.All(); }

  /// For `PlayerCharacterRide`. Each does nothing in the wrong state.
  void SetRider(engine::Ref<PlayerCharacter> player);
  void StopRide();
  /// Makes the rider dismount.
  void RemoveRider();
  void StopMove();

  bool IsDead() const;
  bool IsMoving() const;
  engine::Vec3 GetMove() const;
  engine::Vec3 GetFacing() const;
  engine::Vec3 GetRideRoot() const { return ride_root ? ride_root->Position() : Position(); }
  engine::Ref<Character> GetCharacter() const { return character; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void Steer();
  void RideTo(engine::Vec3 pos);
  void ShowGait(bool moving);
  void OnClickFloor(engine::Vec3 pos);
  void OnClickObject(engine::Ref<Selectable> select, engine::Vec3 pos);
  void OnRightClick(engine::Vec3) { RemoveRider(); }
  void OnDeath();

  engine::Ref<Character> character;
  engine::Ref<engine::Animator> animator;
  engine::Ref<AnimalWild> wild;
  // The body's own settings, for when the ride is over.
  float regular_speed = 0;
  bool default_avoid = false;
  bool default_navmesh = false;
  engine::Ref<PlayerCharacter> rider;

  static inline engine::Instances<AnimalRide> animal_list;
};

}  // namespace Thornvale
