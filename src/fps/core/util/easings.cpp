/*
 * Computes easing curves and moves a progress value along them. Only the ease-in form of each
 * family is written out; Interpolate derives the out and in-out forms by mirroring it. That relies
 * on the enum's order, with Linear first and then three curves to a family. Easer turns elapsed
 * time into progress and passes it to Interpolate.
 */
#include "fps/core/util/easings.h"

#include <cmath>

#include "engine/prelude.h"

using namespace engine;

namespace Brackfell {

namespace {

constexpr int kCurvesPerFamily = 3;

float BounceOut(float q) {
  if (q < 4 / 11.0F) return 121 / 16.0F * q * q;
  if (q < 8 / 11.0F) return 363 / 40.0F * q * q - 99 / 10.0F * q + 17 / 5.0F;
  if (q < 9 / 10.0F) return 4356 / 361.0F * q * q - 35442 / 1805.0F * q + 16061 / 1805.0F;
  return 54 / 5.0F * q * q - 513 / 25.0F * q + 268 / 25.0F;
}

float EaseIn(float p, Easings::Function family) {
  using enum Easings::Function;
  switch (family) {
    case QuadraticEaseIn: return p * p;
    case CubicEaseIn: return p * p * p;
    case QuarticEaseIn: return p * p * p * p;
    case QuinticEaseIn: return p * p * p * p * p;
    case SineEaseIn: return 1 - std::cos(p * kPi / 2);
    case CircularEaseIn: return 1 - std::sqrt(1 - p * p);
    // The formula alone would start at 2^-10, about 0.001, instead of 0.
    case ExponentialEaseIn: return p == 0 ? 0 : std::exp2(10 * (p - 1));
    case ElasticEaseIn: return std::sin(13 * p * kPi / 2) * std::exp2(10 * (p - 1));
    case BackEaseIn: return p * p * p - p * std::sin(p * kPi);
    default: return 1 - BounceOut(1 - p);
  }
}

}  // namespace

float Easings::Interpolate(float p, Function function) {
  if (function == Function::Linear) return p;
  // QuadraticEaseInOut has the value 3, so its variant is (3 - 1) % 3 = 2 and its family 3 - 2 =
  // 1, QuadraticEaseIn.
  const int variant = (static_cast<int>(function) - 1) % kCurvesPerFamily;
  const auto family = static_cast<Function>(static_cast<int>(function) - variant);
  if (variant == 0) return EaseIn(p, family);
  if (variant == 1) return 1 - EaseIn(1 - p, family);
  return p < 0.5F ? EaseIn(2 * p, family) / 2 : 1 - EaseIn(2 - 2 * p, family) / 2;
}

void EasingOptions::Describe(Type<EasingOptions>& type) {
  type.Field("Function", &EasingOptions::Function);
  type.Field("Duration", &EasingOptions::Duration);
}

float Easer::Update(float deltaTime) {
  // A duration of 2 and a step of 0.5 add 0.25. A duration of zero or less finishes at once and
  // avoids the division.
  m_Time = Duration > 0 ? Clamp01(m_Time + deltaTime / Duration) : 1;
  interpolated_value = Easings::Interpolate(m_Time, Function);
  return interpolated_value;
}

void Easer::Reset() {
  m_Time = 0;
  interpolated_value = 0;
}

}  // namespace Brackfell
