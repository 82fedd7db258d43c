#pragma once

#include "engine/reflect/describable.h"
#include "engine/reflect/enum_info.h"

namespace Brackfell {

namespace Easings {

/// Ten families of curves, each as in, out and in-out, in that order.
// clang-format off
enum class Function {
  Linear,
  QuadraticEaseIn,   QuadraticEaseOut,   QuadraticEaseInOut,
  CubicEaseIn,       CubicEaseOut,       CubicEaseInOut,
  QuarticEaseIn,     QuarticEaseOut,     QuarticEaseInOut,
  QuinticEaseIn,     QuinticEaseOut,     QuinticEaseInOut,
  SineEaseIn,        SineEaseOut,        SineEaseInOut,
  CircularEaseIn,    CircularEaseOut,    CircularEaseInOut,
  ExponentialEaseIn, ExponentialEaseOut, ExponentialEaseInOut,
  ElasticEaseIn,     ElasticEaseOut,     ElasticEaseInOut,
  BackEaseIn,        BackEaseOut,        BackEaseInOut,
  BounceEaseIn,      BounceEaseOut,      BounceEaseInOut,
};
// clang-format on
ENGINE_ENUM(Function, Linear, QuadraticEaseIn, QuadraticEaseOut, QuadraticEaseInOut, CubicEaseIn, CubicEaseOut,
            CubicEaseInOut, QuarticEaseIn, QuarticEaseOut, QuarticEaseInOut, QuinticEaseIn, QuinticEaseOut,
            QuinticEaseInOut, SineEaseIn, SineEaseOut, SineEaseInOut, CircularEaseIn, CircularEaseOut,
            CircularEaseInOut, ExponentialEaseIn, ExponentialEaseOut, ExponentialEaseInOut, ElasticEaseIn,
            ElasticEaseOut, ElasticEaseInOut, BackEaseIn, BackEaseOut, BackEaseInOut, BounceEaseIn, BounceEaseOut,
            BounceEaseInOut);

/// The curve at `p`, which runs from 0 to 1.
float Interpolate(float p, Function function);

}  // namespace Easings

/// An authored easing.
struct EasingOptions {
  Easings::Function Function = Easings::Function::Linear;
  float Duration = 0;  ///< Seconds.

  static void Describe(engine::Type<EasingOptions>& type);
};

/// Runs through an easing curve over time.
class Easer {
 public:
  Easings::Function Function = Easings::Function::Linear;
  float Duration = 0;  ///< Seconds.

  Easer() = default;
  Easer(Easings::Function function, float duration) : Function(function), Duration(duration) {}

  float InterpolatedValue() const { return interpolated_value; }
  bool IsDone() const { return m_Time >= 1; }

  /// Answers the new value.
  float Update(float deltaTime);
  void Reset();

 private:
  float m_Time = 0;  ///< Progress, 0 to 1.
  float interpolated_value = 0;
};

}  // namespace Brackfell
