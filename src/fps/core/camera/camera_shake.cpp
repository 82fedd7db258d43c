/*
 * Computes shakes that fade with time and with distance. A CameraShake fixes its end time and its
 * signs when made, and then adds a decaying wave to the two springs at every Update until IsDone.
 */
#include "fps/core/camera/camera_shake.h"

#include <cmath>

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

float ShakeEventData::ClosenessOf(Vec3 point) const {
  const float distance_squared = LengthSquared(point - Position);
  // With a radius of 10, a point 5 away gets 1 - 25 / 100 = 0.75. The strict comparison also keeps
  // a radius of 0 from dividing by zero.
  return distance_squared < Radius * Radius ? 1 - distance_squared / (Radius * Radius) : 0;
}

void CameraShakeSettings::Describe(Type<CameraShakeSettings>& type) {
  type.Field("PositionAmplitude", &CameraShakeSettings::PositionAmplitude);
  type.Field("RotationAmplitude", &CameraShakeSettings::RotationAmplitude);
  type.Field("Decay", &CameraShakeSettings::Decay);
  type.Field("Duration", &CameraShakeSettings::Duration);
  type.Field("Speed", &CameraShakeSettings::Speed);
}

CameraShake::CameraShake(CameraShakeSettings settings, float scale)
    : m_Settings(std::move(settings)), m_Scale(scale), m_EndTime(Time::Now() + m_Settings.Duration) {
  // Random signs per axis make repeated shakes differ.
  for (int axis = 0; axis < 3; ++axis) signs[axis] = Random::Range(0, 100) > 50 ? 1 : -1;
}

bool CameraShake::IsDone() const { return Time::Now() > m_EndTime; }

void CameraShake::Update(Spring& position, Spring& rotation) const {
  const float remaining = m_EndTime - Time::Now();
  const float sine = std::sin(remaining * m_Settings.Speed);
  const float cosine = std::cos(remaining * m_Settings.Speed);
  // Turns time left into progress from 0 to 1: with a duration of 2 and 0.5 left, the curve is
  // read at 0.75.
  const float decay = m_Settings.Decay.Evaluate(InverseLerp(m_Settings.Duration, 0, remaining));
  const Vec3 wave = signs * Vec3(sine, cosine, sine) * (m_Scale * decay);
  position.AddForce(wave * m_Settings.PositionAmplitude);
  rotation.AddForce(wave * m_Settings.RotationAmplitude);
}

}  // namespace Brackfell
