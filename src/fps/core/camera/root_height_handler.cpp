/*
 * Moves its object between its starting height and the offset of a stance. Starting a stance
 * installs that stance's easer and eases to its offset; stopping one eases back to 0. All moves
 * share one offset and one easer, so a new move first stops the running routine.
 */
#include "fps/core/camera/root_height_handler.h"

#include "engine/prelude.h"
#include "fps/core/entity/player.h"

using namespace engine;

namespace Brackfell {

ENGINE_REGISTER(RootHeightHandler);

void RootHeightHandler::HeightChangeState::Describe(Type<RootHeightHandler::HeightChangeState>& type) {
  type.Field("CameraOffset", &RootHeightHandler::HeightChangeState::CameraOffset);
  type.Field("Easing", &RootHeightHandler::HeightChangeState::Easing);
}

void RootHeightHandler::Describe(Type<RootHeightHandler>& type) {
  type.Field("m_CrouchState", &RootHeightHandler::m_CrouchState);
  type.Field("m_ProneState", &RootHeightHandler::m_ProneState);
}

void RootHeightHandler::OnFirstFrame() {
  Follow(Player()->Crouch, m_CrouchState);
  Follow(Player()->Prone, m_ProneState);
  m_InitialHeight = Owner()->LocalPosition().y;
}

void RootHeightHandler::Follow(Activity& stance, const HeightChangeState& state) {
  // The state is captured by reference, so it must outlive the listener; both callers pass a
  // member of this component.
  stance.AddStartListener(this, [this, &state] { OnControllerHeightChange(state); });
  stance.AddStopListener(this, [this] { EaseTo(0); });
}

void RootHeightHandler::OnControllerHeightChange(const HeightChangeState& state) {
  m_HeightEaser = Easer(state.Easing.Function, state.Easing.Duration);
  EaseTo(state.CameraOffset);
}

void RootHeightHandler::EaseTo(float offset) {
  StopAllRoutines();
  StartRoutine(SetVerticalOffset(offset));
}

Routine RootHeightHandler::SetVerticalOffset(float offset) {
  // Starting from the current offset keeps an interrupted move smooth: standing up at -0.25,
  // halfway to -0.5, goes from -0.25 to 0.
  const float start = m_CurrentOffsetOnY;
  m_HeightEaser.Reset();
  while (m_HeightEaser.InterpolatedValue() < 1 && !m_HeightEaser.IsDone()) {
    m_CurrentOffsetOnY = Lerp(start, offset, m_HeightEaser.Update(Time::Delta()));
    Owner()->SetLocalPosition(kUp * (m_InitialHeight + m_CurrentOffsetOnY));
    co_await NextFrame();
  }
}

}  // namespace Brackfell
