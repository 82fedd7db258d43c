#pragma once

namespace Mirelock {

enum class AimStep { None = 0, Enter = 1, Aiming = 2 };

/// How far a body has come in raising its gun out of cover.
struct CoverAimState {
  AimStep Step = AimStep::None;
  float TimeLeftForNextStep = 0;
  bool LeaveAfterAiming = false;

  bool IsAiming() const { return Step == AimStep::Aiming; }

  /// Aims after a short rise.
  void CoverAim();
  /// Waits until `FreeAim`, for a step out of cover to end.
  void WaitAim();
  /// Aims at once.
  void FreeAim();
  /// Lowers the gun after a moment.
  void Leave();
  void ImmediateLeave() { *this = {}; }
  void Update();
};

}  // namespace Mirelock
