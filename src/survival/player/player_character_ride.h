/*
 * Declares the riding component, whose state is a flag together with the mount, set by RideAnimal
 * and cleared by StopRide.
 */
#pragma once

#include "engine/scene/component.h"

namespace Thornvale {

class AnimalRide;
class PlayerCharacter;

/// Lets the player ride a mount, which then does the moving.
class PlayerCharacterRide : public engine::Component {
 public:
  void RideAnimal(engine::Ref<AnimalRide> animal);
  void RideNearest();
  void StopRide();
  bool IsRiding() const { return is_riding; }
  engine::Ref<AnimalRide> GetAnimal() const { return riding_animal; }
  engine::Ref<PlayerCharacter> GetCharacter() const { return character; }

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void SitOnMount();

  engine::Ref<PlayerCharacter> character;
  // Kept apart from riding_animal, so that a ride whose mount has vanished is still known and can
  // be ended properly.
  bool is_riding = false;
  engine::Ref<AnimalRide> riding_animal;
};

}  // namespace Thornvale
