#pragma once

#include "engine/core/object.h"
#include "engine/reflect/describable.h"
#include "engine/reflect/enum_info.h"

namespace engine {
class SceneObject;
}

namespace Mirelock {

class BaseGun;
class BaseMelee;

/// When a held weapon is aimed.
enum class WeaponAiming { input = 0, always = 1, alwaysImmediateTurn = 2 };
ENGINE_ENUM(WeaponAiming, input, always, alwaysImmediateTurn);

/// What a character holds in its hands for one way of fighting, and what that forbids.
struct WeaponDescription {
  engine::Ref<engine::SceneObject> RightItem;
  engine::Ref<engine::SceneObject> LeftItem;
  engine::Ref<engine::SceneObject> RightHolster;  ///< Shown while the weapon is put away.
  engine::Ref<engine::SceneObject> LeftHolster;
  engine::Ref<engine::SceneObject> Shield;
  bool PreferSwapping = true;  ///< The gun changes hands for a left corner.
  bool IsDualWielding = false;
  bool IsHeavy = false;  ///< Allows only walking.
  bool PreventCovers = false;
  bool PreventClimbing = false;
  bool PreventArmLowering = false;
  WeaponAiming Aiming = WeaponAiming::input;

  static void Describe(engine::Type<WeaponDescription>& type);

  bool IsNull() const { return !RightItem && !LeftItem; }
  bool IsTheSame(const WeaponDescription& other) const {
    return RightItem == other.RightItem && LeftItem == other.LeftItem;
  }

  engine::Ref<BaseGun> Gun() const;
  engine::Ref<BaseMelee> RightMelee() const;
  engine::Ref<BaseMelee> LeftMelee() const;
  /// The right one, or else the left.
  engine::Ref<BaseMelee> MainMelee() const;
  bool HasMelee() const;

  void ShowItems(bool shown) const;
  void ShowHolsters(bool shown) const;
  void ShowShield(bool shown) const;
};

}  // namespace Mirelock
