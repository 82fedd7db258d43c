/*
 * Declares the component that feeds animator parameters from the player character beside it. The
 * parameter names are plain public strings, so one model's controller can use other names than the
 * defaults. The public setters take such a name with a flag, a number or nothing but the trigger
 * itself, while the frame hooks, the attack handler and the two Show methods stay private and work
 * through the two references held at the end.
 */
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
// A forward declaration is enough here, because the header only passes or holds references to this
// type.
class Animator;
}

namespace Thornvale {

class Destructible;
class PlayerCharacter;

/// Drives the animator of the player's model. The fields name its parameters; an empty name is left out.
class PlayerCharacterAnim : public engine::Component {
 public:
  std::string move_anim = "Move";
  std::string move_side_x = "MoveX";
  std::string move_side_z = "MoveZ";
  std::string attack_anim = "Attack";
  std::string attack_speed = "AttackSpeed";
  std::string take_anim = "Take";
  std::string craft_anim = "Craft";
  std::string build_anim = "Build";
  std::string use_anim = "Use";
  std::string damaged_anim = "Damaged";
  std::string death_anim = "Death";
  std::string sleep_anim = "Sleep";
  std::string fish_anim = "Fish";
  std::string dig_anim = "Dig";
  std::string water_anim = "Water";
  std::string hoe_anim = "Hoe";
  std::string ride_anim = "Ride";
  std::string swim_anim = "Swim";
  std::string climb_anim = "Climb";

  static void Describe(engine::Type<PlayerCharacterAnim>& type);

  void SetAnimBool(const std::string& name, bool value);
  void SetAnimFloat(const std::string& name, float value);
  void SetAnimTrigger(const std::string& name);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void OnAttack(engine::Ref<Destructible> target, bool ranged);
  void ShowStates();
  void ShowDirection();

  engine::Ref<PlayerCharacter> character;
  engine::Ref<engine::Animator> animator;
};

}  // namespace Thornvale
