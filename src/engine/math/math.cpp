/*
 * Implements the engine's scalar, vector, angle and rotation helpers, along with cutting one
 * rectangle out of another. Templates in the unnamed namespace hold the arithmetic that the 2D, 3D
 * and scalar overloads share. Many functions normalize their inputs first and compare with
 * `kZero`, because a vector too short to have a direction normalizes to exactly that. Public
 * angles are in degrees, and become radians only around the trigonometric calls.
 */
#include "engine/math/math.h"

#include <algorithm>

#include "engine/math/geometry.h"

namespace engine {
namespace {

template <class V>
V NormalizedOrZero(V v) {
  const float length = Length(v);
  return length > kTinyLength ? v / length : V(0);
}

template <class V>
V NoLongerThan(V v, float max_length) {
  // Comparing squares spares the square root for vectors that are already short enough.
  return LengthSquared(v) > max_length * max_length ? NormalizedOrZero(v) * max_length : v;
}

template <class V>
V StepTowards(V current, V target, float step) {
  const V way = target - current;
  const float distance = Length(way);
  // The test for 0 matters when `step` is negative, which moves away from the target: without it,
  // equal points would divide by zero.
  return distance == 0 || distance <= step ? target : current + way / distance * step;
}

template <class V>
float AngleBetween(V a, V b) {
  const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
  // Rounding can push the cosine slightly past 1, where `acos` would return NaN, hence the clamp.
  return lengths < 1e-15F ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

/// The closed form of a critically damped spring.
template <class V>
V Damp(V current, V target, V& velocity, float smooth_time, float delta_time) {
  // The lower limit keeps a smooth time of 0 from dividing by zero; the value then practically
  // jumps to the target.
  const float stiffness = 2 / std::max(smooth_time, 1e-4F);
  const float decay = std::exp(-stiffness * delta_time);
  const V offset = current - target;
  const V drift = (velocity + offset * stiffness) * delta_time;
  // `drift` already holds the old velocity, so overwriting it here is fine; the caller passes the
  // new one to the next call. From 0 to 10 at rest, with both times 1, `drift` is -20, the result
  // about 5.94 and the velocity about 5.41.
  velocity = (velocity - drift * stiffness) * decay;
  return target + (offset + drift) * decay;
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // The double cross product leaves the part of "up" that is perpendicular to the direction. Close
  // to vertical that part vanishes, so "right" is used instead. Expects a unit vector.
  return Normalized(Cross(direction, std::abs(direction.y) < 0.9F ? Cross(kUp, direction) : kRight));
}

/// The axis that turns one unit vector toward another; for opposite ones, as near to "up" as possible.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
  const Vec3 axis = Normalized(Cross(from, to));
  // Parallel vectors have a zero cross product. For equal ones the axis hardly matters, as the
  // angle is 0.
  return axis == kZero ? AnyPerpendicular(from) : axis;
}

float WrappedDegrees(double radians) {
  constexpr double kNoise = 1e-5;  // Rounding must not turn 0 into 359.99999.
  const double degrees = glm::degrees(radians);
  if (std::abs(degrees) < kNoise) return 0;
  const auto wrapped = static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
  // A double just below 360 can round up to 360 as a float, which must read as 0.
  return wrapped < 360 ? wrapped : 0;
}

}  // namespace

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The weight has zero slope at both ends: a `t` of 0.25 becomes 0.15625.
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float step) {
  return std::abs(target - current) <= step ? target : current + Sign(target - current) * step;
}

float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time) {
  return Damp(current, target, velocity, smooth_time, delta_time);
}

// `floor` makes negative values wrap upwards: -1 with length 360 gives 359. Rounding can still
// yield `length` itself, as for a tiny negative value. The length must not be 0.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

// With length 4, the value 5 is 1 past the turning point and gives 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

// The tolerance is relative, so next to 0 it shrinks to almost nothing: 0 and 1e-9 are not
// approximately equal.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6F * std::max(std::abs(a), std::abs(b)); }

int TruncateToInt(float value) {
  // This is 2 to the 31st, exact as a float and one more than the largest int, so the upper test
  // is strict. Converting anything outside is undefined; NaN fails both tests and takes the
  // fallback too.
  constexpr float kLimit = 2147483648.0F;
  return value >= -kLimit && value < kLimit ? static_cast<int>(value) : std::numeric_limits<int>::min();
}

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // The shorter way round: from 350 to 10 is 20, from 10 to 350 is -20, and a half turn is 180.
  return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float step) {
  const float turn = DeltaAngle(current, target);
  return std::abs(turn) <= step ? target : current + Sign(turn) * step;
}

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }
Vec2 ClampLength(Vec2 v, float max_length) { return NoLongerThan(v, max_length); }
Vec3 ClampLength(Vec3 v, float max_length) { return NoLongerThan(v, max_length); }
Vec2 MoveTowards(Vec2 current, Vec2 target, float step) { return StepTowards(current, target, step); }
Vec3 MoveTowards(Vec3 current, Vec3 target, float step) { return StepTowards(current, target, step); }
float Angle(Vec2 a, Vec2 b) { return AngleBetween(a, b); }
float Angle(Vec3 a, Vec3 b) { return AngleBetween(a, b); }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  const Vec3 start = Normalized(from);
  const Vec3 end = Normalized(to);
  if (start == kZero || end == kZero) return Lerp(from, to, t);
  // Direction and length are interpolated separately, so the vector swings round at an even
  // angular rate instead of cutting across.
  const Quat turn = AngleAxis(Angle(start, end) * Clamp01(t), TurningAxis(start, end));
  return turn * start * Lerp(Length(from), Length(to), t);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float delta_time) {
  return Damp(current, target, velocity, smooth_time, delta_time);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float max_degrees, float max_length_change) {
  const Vec3 start = Normalized(current);
  const Vec3 end = Normalized(target);
  if (start == kZero || end == kZero) return MoveTowards(current, target, max_length_change);
  // The angle check prevents turning past the target; the length then changes under its own limit.
  const Vec3 direction =
      Angle(start, end) <= max_degrees ? end : AngleAxis(max_degrees, TurningAxis(start, end)) * start;
  return direction * MoveTowards(Length(current), Length(target), max_length_change);
}

Vec3 Project(Vec3 v, Vec3 onto) {
  const float length_squared = LengthSquared(onto);
  // Dividing by the squared length means `onto` need not be a unit vector: (3, 4, 0) onto (2, 0,
  // 0) is (3, 0, 0).
  return length_squared > 0 ? onto * (Dot(v, onto) / length_squared) : kZero;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

// The normal must have unit length, as nothing here divides by it.
Vec3 Reflect(Vec3 v, Vec3 normal) { return v - normal * (2 * Dot(v, normal)); }

// The sign comes from the 2D cross product: counterclockwise is positive.
float SignedAngle(Vec2 from, Vec2 to) { return Angle(from, to) * Sign(from.x * to.y - from.y * to.x); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Quat Euler(Vec3 degrees) {
  const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
  // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
  // `EulerAngles` undoes this same order.
  return Quat(glm::angleAxis(radians.y, glm::dvec3(kUp)) * glm::angleAxis(radians.x, glm::dvec3(kRight)) *
              glm::angleAxis(radians.z, glm::dvec3(kForward)));
}

Vec3 EulerAngles(Quat rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const glm::dvec3& forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  // `level` is never negative, so pitch lies within 90 degrees of the horizon: 0 to 90, or 270 and
  // up after wrapping.
  const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll turn about the same axis; all of it is reported as yaw.
  if (level < 1e-6) return {pitch, WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == kZero ? kIdentity : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kIdentity;
  const Vec3 x = Normalized(Cross(Normalized(up), z));
  // A zero `x` means that `up` is zero or parallel to `forward` and cannot fix the roll.
  if (x == kZero) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 start = Normalized(from);
  const Vec3 end = Normalized(to);
  if (start == kZero || end == kZero) return kIdentity;
  // `atan2` stays accurate near 0 and 180 degrees, where `acos` of the dot product would not.
  return glm::angleAxis(std::atan2(Length(Cross(start, end)), Dot(start, end)), TurningAxis(start, end));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the smaller
  // angle, at most 180.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // The sign flips `to` when it lies in the opposite half, so the blend takes the short way.
  return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat current, Quat target, float max_degrees) {
  const float angle = Angle(current, target);
  if (angle == 0 || angle <= max_degrees) return target;
  // With 90 degrees to go and a limit of 30, this goes a third of the way.
  return glm::normalize(glm::slerp(current, target, max_degrees / angle));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scale applies first, then rotation, then translation.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

void Rect::Subtract(const Rect& hole, std::vector<Rect>& left) const {
  // The bands take the full width, and the side pieces only the height between `bottom` and `top`,
  // so nothing overlaps when the hole cuts this rectangle. A 10 by 10 square with a 2 by 2 hole in
  // the middle leaves two 10 by 4 bands and two 4 by 2 sides.
  const float bottom = std::max(min.y, hole.min.y);
  const float top = std::min(max.y, hole.max.y);
  if (min.y < bottom) left.push_back({min, {max.x, bottom}});
  if (top < max.y) left.push_back({{min.x, top}, max});
  if (min.x < hole.min.x) left.push_back({{min.x, bottom}, {hole.min.x, top}});
  if (hole.max.x < max.x) left.push_back({{hole.max.x, bottom}, {max.x, top}});
}

}  // namespace engine
