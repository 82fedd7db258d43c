/*
 * Turns its object about one axis by a sine of the time, starting each frame from the rotation
 * stored on the first frame, so rounding errors do not build up.
 */
#include "data/components/rotation_offset.h"

#include "engine/prelude.h"

using namespace engine;

ENGINE_REGISTER(RotationOffset);

void RotationOffset::Describe(Type<RotationOffset>& type) {
  type.Field("Amplitude", &RotationOffset::Amplitude);
  type.Field("sinDirection", &RotationOffset::sinDirection);
  type.Field("Offset", &RotationOffset::Offset);
  type.Field("Speed", &RotationOffset::Speed);
  type.Field("space", &RotationOffset::space);
}

void RotationOffset::OnFirstFrame() { _initialRotation = space == Space::Self ? Owner()->LocalRotation() : Rotation(); }

void RotationOffset::OnFrame() {
  // With the default fields the phase reaches pi/2 after about 1.57 seconds, where the angle peaks
  // at 15 degrees.
  const float degrees = Amplitude * std::sin(Offset + Time::Now() * Speed);
  const Quat swayed = _initialRotation * AngleAxis(degrees, sinDirection);
  if (space == Space::Self) {
    Owner()->SetLocalRotation(swayed);
  } else {
    Owner()->SetRotation(swayed);
  }
}
