#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// A stream of random numbers (PCG32). Saved worlds are rebuilt from a seed, so the algorithm must never change.
class RandomStream {
 public:
  explicit RandomStream(int seed = 0);

  uint32_t Next();
  /// Excludes `high`. Equal bounds give that bound; reversed bounds include `low` and exclude `high` all the same.
  int Range(int low, int high);
  /// Includes both bounds.
  float Range(float low, float high);
  /// In 0..1, both included.
  float Value();

 private:
  uint64_t state_ = 0;
};

/// The game's one generator. Draw in separate statements: the order of a call's arguments is unspecified.
class Random {
 public:
  static void Seed(int seed);
  /// Leaves a sequence begun by `Seed` for one that has not been used yet.
  static void Reseed();
  /// Seeds the generator and makes every later `Reseed` reproducible. Without a seed both come from the system.
  static void SetLaunchSeed(std::optional<int> seed);

  static int Range(int low, int high) { return Stream().Range(low, high); }
  static float Range(float low, float high) { return Stream().Range(low, high); }
  static float Value() { return Stream().Value(); }
  static Vec2 InsideUnitCircle();
  static Vec3 InsideUnitSphere();
  static Vec3 OnUnitSphere();
  static Quat Rotation();

  /// `length` characters, each drawn from `alphabet`.
  static std::string Text(std::string_view alphabet, int length);

  /// One of the items, or an empty value (and no draw) when there are none.
  template <class T>
  static T Pick(const std::vector<T>& items) {
    return items.empty() ? T() : items[Range(0, static_cast<int>(items.size()))];
  }

 private:
  static RandomStream& Stream();
};

}  // namespace engine
