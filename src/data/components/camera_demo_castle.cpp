/*
 * Turns its object about the vertical axis and then moves it along the new heading, both scaled by
 * frame time.
 */
#include "data/components/camera_demo_castle.h"

#include "engine/input/input.h"
#include "engine/prelude.h"

using namespace engine;

namespace {

constexpr float kTurnSpeed = 100;  // Degrees a second at a mouse axis of 1.

}  // namespace

ENGINE_REGISTER(cameraDemoCastle);

void cameraDemoCastle::Describe(Type<cameraDemoCastle>& type) { type.Field("speed", &cameraDemoCastle::speed); }

void cameraDemoCastle::OnFrame() {
  // An axis of 0.5 over 0.02 seconds turns it by 1 degree.
  const float turn = Input::Axis("Mouse X") * kTurnSpeed * Time::Delta();
  Owner()->SetEulerAngles(Owner()->EulerAngles() + kUp * turn);

  // Two keys together give a length of about 1.41; the clamp stops diagonal movement from being
  // faster.
  const Vec3 heading = ClampLength(Vec3(Input::Axis("Horizontal"), 0, Input::Axis("Vertical")), 1);
  Owner()->Translate(Owner()->DirectionToWorld(heading) * speed * Time::Delta());
}
