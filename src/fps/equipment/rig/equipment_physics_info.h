#pragma once

#include "engine/content/asset.h"
#include "engine/math/math.h"
#include "engine/reflect/describable.h"
#include "fps/core/springs/motion_modules.h"
#include "fps/core/springs/spring_settings.h"

namespace Brackfell {

using FallImpactModule = ForceModule;

/// A pose that a state holds for a while before it settles into its own.
struct EntryOffsetModule {
  bool Enabled = false;
  float EntryOffsetDuration = 1;  ///< Seconds.
  float LerpToOffsetSpeed = 4;    ///< A second.
  OffsetModule Offset;

  static void Describe(engine::Type<EntryOffsetModule>& type);
};

/// How the held item moves in one gait.
struct EquipmentMotionState {
  Brackfell::SpringSettings SpringSettings;
  EntryOffsetModule EntryOffset;
  OffsetModule Offset;
  BobModule Bob;
  NoiseModule Noise;
  SpringForce PosEnterForce;
  SpringForce PosExitForce;
  SpringForce EnterForce;
  SpringForce ExitForce;

  static void Describe(engine::Type<EquipmentMotionState>& type);
};

/// How a held item answers to the movements of its bearer.
struct EquipmentMotion {
  SwayModule Sway;
  JumpModule Jump;
  FallImpactModule FallImpact;
  StepForceModule WalkStepForce;
  StepForceModule CrouchStepForce;
  StepForceModule RunStepForce;
  EquipmentMotionState IdleState;
  EquipmentMotionState WalkState;
  EquipmentMotionState RunState;
  EquipmentMotionState AimState;
  EquipmentMotionState CrouchState;
  EquipmentMotionState ProneState;

  /// Adds these fields to those of a class that derives from this one.
  template <class T>
  static void DescribeMotion(engine::Type<T>& type) {
    type.Field("Sway", &EquipmentMotion::Sway);
    type.Field("Jump", &EquipmentMotion::Jump);
    type.Field("FallImpact", &EquipmentMotion::FallImpact);
    type.Field("WalkStepForce", &EquipmentMotion::WalkStepForce);
    type.Field("CrouchStepForce", &EquipmentMotion::CrouchStepForce);
    type.Field("RunStepForce", &EquipmentMotion::RunStepForce);
    type.Field("IdleState", &EquipmentMotion::IdleState);
    type.Field("WalkState", &EquipmentMotion::WalkState);
    type.Field("RunState", &EquipmentMotion::RunState);
    type.Field("AimState", &EquipmentMotion::AimState);
    type.Field("CrouchState", &EquipmentMotion::CrouchState);
    type.Field("ProneState", &EquipmentMotion::ProneState);
  }
};

/// All the tuning of one held item's motion.
class EquipmentPhysicsInfo : public engine::Asset, public EquipmentMotion {
 public:
  /// Where the item rests.
  struct BaseSettings {
    engine::Vec3 BasePosOffset;
    engine::Vec3 BaseRotOffset;  ///< Degrees.

    static void Describe(engine::Type<BaseSettings>& type);
  };

  BaseSettings GeneralSettings;

  static void Describe(engine::Type<EquipmentPhysicsInfo>& type);
};

}  // namespace Brackfell
