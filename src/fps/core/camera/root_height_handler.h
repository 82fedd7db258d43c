#pragma once

#include "fps/core/entity/player_component.h"
#include "fps/core/events/activity.h"
#include "fps/core/util/easings.h"

namespace Brackfell {

/// Lowers its object, and the view on it, while the player crouches or lies.
class RootHeightHandler : public PlayerComponent {
 public:
  /// How far the view sinks in one stance, and how.
  struct HeightChangeState {
    float CameraOffset = 0;  ///< Metres; negative is down.
    EasingOptions Easing;

    static void Describe(engine::Type<HeightChangeState>& type);
  };

  HeightChangeState m_CrouchState;
  HeightChangeState m_ProneState;

  static void Describe(engine::Type<RootHeightHandler>& type);

 private:
  void OnFirstFrame() override;
  void Follow(Activity& stance, const HeightChangeState& state);
  void OnControllerHeightChange(const HeightChangeState& state);
  void EaseTo(float offset);
  engine::Routine SetVerticalOffset(float offset);

  float m_CurrentOffsetOnY = 0;
  float m_InitialHeight = 0;
  Easer m_HeightEaser;  ///< Standing up uses that of the last lowering.
};

}  // namespace Brackfell
