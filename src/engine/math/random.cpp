/*
 * Turns the raw 32-bit outputs of PCG32 streams into numbers, text, points and rotations. One
 * stream serves the static draws, while a second supplies the seeds for reseeding. Draws share one
 * state, so their number and order decide what later draws give.
 */
#include "engine/math/random.h"

#include <bit>
#include <random>

namespace engine {
namespace {

RandomStream stream;
RandomStream fresh_seeds;

}  // namespace

RandomStream::RandomStream(int seed) {
  Next();
  state_ += static_cast<uint32_t>(seed);
  Next();
}

uint32_t RandomStream::Next() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int RandomStream::Range(int low, int high) {
  const int64_t span = int64_t{high} - low;
  // The upper half of the product scales a draw to below the span: half of 2^32 over a span of 10
  // gives 5. For Range(5, 2) the steps 0 to 2 give 5, 4 and 3.
  const auto step = static_cast<int64_t>((uint64_t{Next()} * static_cast<uint64_t>(std::abs(span))) >> 32);
  return static_cast<int>(span < 0 ? low - step : low + step);
}

float RandomStream::Range(float low, float high) {
  const float value = LerpUnclamped(low, high, Value());
  return Clamp(value, std::min(low, high), std::max(low, high));
}

// A float holds 24 bits exactly; dividing by 2^24 - 1 lets 1 come up.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1 << 24) - 1); }

std::string Random::Text(std::string_view alphabet, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += alphabet[Range(0, static_cast<int>(alphabet.size()))];
  return text;
}

RandomStream& Random::Stream() { return stream; }

void Random::Seed(int seed) { stream = RandomStream(seed); }

void Random::Reseed() { Seed(static_cast<int>(fresh_seeds.Next())); }

void Random::SetLaunchSeed(std::optional<int> seed) {
  fresh_seeds = RandomStream(seed ? *seed : static_cast<int>(std::random_device()()));
  Reseed();
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0F, 2 * kPi);
  // Area grows with the radius squared; without the root, points would crowd the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
  // Slices of equal height have equal area on a sphere, so an even height spreads the points
  // evenly.
  const float y = Range(-1.0F, 1.0F);
  const float angle = Range(0.0F, 2 * kPi);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Quat Random::Rotation() {
  const Quat look = LookRotation(OnUnitSphere());
  return look * AngleAxis(Range(0.0F, 360.0F), kForward);
}

}  // namespace engine
