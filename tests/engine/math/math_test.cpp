/*
 * Pins down the conventions and edge cases of the math library: the sense of rotations, angle
 * ranges, rounding to int, curves, noise, colours and random numbers. Results of rotations are
 * compared through IsNear, as they carry rounding errors, while exact values use EXPECT_EQ. The
 * tests that draw from the shared Random seed it first, so each run draws the same numbers.
 */
#include "engine/math/math.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"

namespace engine {
namespace {

MATCHER_P(IsNear, expected, "") {
  *result_listener << "is " << arg.x << ", " << arg.y << ", " << arg.z;
  // Measures the straight distance between the two vectors, so 0.001 bounds the whole error, not
  // each component.
  return Distance(arg, expected) < 1e-3F;
}

TEST(Math, RotationsAreLeftHanded) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(kDown));
  // Roll first turns right to up, and yaw leaves up alone. In the other order yaw would turn right
  // to back, and the roll about forward would leave it there.
  EXPECT_THAT(Euler(0, 90, 90) * kRight, IsNear(kUp)) << "roll comes before yaw";
  EXPECT_THAT(LookRotation({1, 0, 0}) * kRight, IsNear(kBack));
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
  // Opposite vectors have a zero cross product and so give no axis; the function has to choose one
  // itself.
  EXPECT_THAT(FromToRotation(kUp, kDown) * kUp, IsNear(kDown));
  // A zero direction has nothing to look along and gives no turn, not NaN.
  EXPECT_EQ(LookRotation(kZero), kIdentity);
}

TEST(Math, EulerAnglesReadBackWrapped) {
  EXPECT_THAT(EulerAngles(Euler(-30, -90, 10)), IsNear(Vec3(330, 270, 10)));
  EXPECT_THAT(EulerAngles(Euler(0, 200, 0)), IsNear(Vec3(0, 200, 0)));
  // At a pitch of 90 yaw and roll turn about the same axis and cannot be told apart, so the whole
  // turn is read as yaw.
  EXPECT_THAT(EulerAngles(Euler(90, 40, 0)), IsNear(Vec3(90, 40, 0)));
}

TEST(Math, EdgesOfTheScalarAndVectorHelpers) {
  EXPECT_EQ(RoundToInt(2.5F), 2);
  EXPECT_EQ(RoundToInt(3.5F), 4);
  // A plain cast of a float beyond int is undefined behaviour, so the helper has to settle the
  // result itself.
  EXPECT_EQ(TruncateToInt(3e9F), std::numeric_limits<int>::min());
  EXPECT_EQ(Normalized(Vec3(1e-6F, 0, 0)), kZero);
  // The way is about 0.37 long and the step 1, so it must arrive exactly on the target and not
  // pass it.
  EXPECT_EQ(MoveTowards(kZero, Vec3(0.1F, 0.2F, 0.3F), 1), Vec3(0.1F, 0.2F, 0.3F));
  // A negative step leads away from the target.
  EXPECT_EQ(MoveTowards(0, 5, -1), -1);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  // The length is blended as well as the direction: halfway between 1 and 3 is 2.
  EXPECT_THAT(Slerp(kForward, kRight * 3.0F, 0.5F), IsNear(Normalized(Vec3(1, 0, 1)) * 2.0F));
}

TEST(Math, ConversionsToIntRoundHalvesToEvenAndGiveTheLeastIntOutOfRange) {
  constexpr int kLeast = std::numeric_limits<int>::min();
  struct Case {
    float value;
    int truncated, rounded, floored, ceiled;
  };
  // Each row holds the value, then truncated, rounded, floored and ceiled: -2.5 gives -2, -2, -3,
  // -2. The least int can itself be held by a float, so its row is a true result, while the same
  // number in the last rows stands for out of range.
  const std::vector<Case> cases = {
      {0.5F, 0, 0, 0, 1},
      {1.5F, 1, 2, 1, 2},
      {-2.5F, -2, -2, -3, -2},
      {-0.5F, 0, 0, -1, 0},
      {-2147483648.0F, kLeast, kLeast, kLeast, kLeast},
      {2147483520.0F, 2147483520, 2147483520, 2147483520, 2147483520},  // The largest float below 2^31.
      {2147483648.0F, kLeast, kLeast, kLeast, kLeast},
      {-3e9F, kLeast, kLeast, kLeast, kLeast},
      {std::numeric_limits<float>::infinity(), kLeast, kLeast, kLeast, kLeast},
      {std::numeric_limits<float>::quiet_NaN(), kLeast, kLeast, kLeast, kLeast},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(TruncateToInt(test.value), test.truncated) << test.value;
    EXPECT_EQ(RoundToInt(test.value), test.rounded) << test.value;
    EXPECT_EQ(FloorToInt(test.value), test.floored) << test.value;
    EXPECT_EQ(CeilToInt(test.value), test.ceiled) << test.value;
  }
}

TEST(Math, EveryEulerAngleReadsBackWithinAFullTurn) {
  for (int pitch = -720; pitch <= 720; pitch += 45) {
    for (int yaw = -720; yaw <= 720; yaw += 30) {
      const Vec3 angles = EulerAngles(Euler(static_cast<float>(pitch), static_cast<float>(yaw), 15));
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(angles[axis], 0) << pitch << ", " << yaw;
        // Strictly below 360: a tiny negative angle plus 360 rounds to 360 in a float and would
        // fail here.
        EXPECT_LT(angles[axis], 360) << pitch << ", " << yaw;
      }
      // Compares directions, not angles, since one turn has several names: a pitch of 135 equals a
      // pitch of 45 with yaw and roll both turned by 180.
      EXPECT_THAT(Euler(angles) * kForward,
                  IsNear(Euler(static_cast<float>(pitch), static_cast<float>(yaw), 15) * kForward));
    }
  }
}

TEST(Math, CurvesClampOrLoop) {
  EXPECT_EQ(Curve::Linear({{0, 0}, {10, 20}}).Evaluate(2.5F), 5);
  EXPECT_EQ(Curve::Linear({{0, 0}, {10, 20}}).Evaluate(15), 20);
  // Looping takes 15 back to 5, which gives 10; the clamped curve above holds its last value, 20.
  EXPECT_EQ(Curve::Linear({{0, 0}, {10, 20}}, true).Evaluate(15), 10);
  EXPECT_FLOAT_EQ(Curve({{0, 0}, {1, 1}}).Evaluate(0.25F), SmoothStep(0, 1, 0.25F));
}

TEST(Math, PerlinNoiseIsSmoothWithinZeroAndOneAndHalfwayOnItsLattice) {
  // Each starts at the far end of the allowed range, so that the samples pull them apart.
  float lowest = 1;
  float highest = 0;
  // From -20 up to 20, in steps of 0.37 and 0.41.
  for (int column = 0; column < 109; ++column) {
    const float x = -20 + 0.37F * static_cast<float>(column);
    for (int row = 0; row < 98; ++row) {
      const float y = -20 + 0.41F * static_cast<float>(row);
      const float value = PerlinNoise(x, y);
      ASSERT_TRUE(value >= 0 && value <= 1) << x << ", " << y;
      ASSERT_NEAR(PerlinNoise(x + 1e-3F, y), value, 0.01) << x << ", " << y;
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    // Gradient noise is zero where both coordinates are whole, and that is 0.5 once shifted into 0
    // to 1.
    EXPECT_NEAR(PerlinNoise(std::round(x), 7), 0.5, 1e-6);
  }
  // A constant 0.5 would pass all the checks above, so the samples must also spread.
  EXPECT_GT(highest - lowest, 0.5F);
}

TEST(Math, ColoursParseAndPrint) {
  // Each short digit is doubled: f80 becomes FF8800.
  EXPECT_EQ(Color::Parse("#f80")->ToHex(), "FF8800");
  EXPECT_EQ(Color::Parse("#ff880080")->ToHexRgba(), "FF880080");
  EXPECT_EQ(Color::Parse("RED"), kRed);
  EXPECT_EQ(Color::Parse("#00000000"), kClear);
  EXPECT_FALSE(Color::Parse("#12345"));
}

TEST(Random, IntegerRangesExcludeTheirSecondBound) {
  Random::Seed(1);
  std::set<int> forward;
  std::set<int> reversed;
  for (int i = 0; i < 200; ++i) {
    forward.insert(Random::Range(-1, 2));
    reversed.insert(Random::Range(2, -1));
  }
  EXPECT_THAT(forward, testing::ElementsAre(-1, 0, 1));
  // The first bound is included and the second is not, whichever is larger: from 2 down to -1
  // gives 2, 1 and 0.
  EXPECT_THAT(reversed, testing::ElementsAre(0, 1, 2));
  EXPECT_EQ(Random::Range(7, 7), 7);
}

TEST(Random, FullAndReversedRangesStayWithinTheirBounds) {
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr int kMost = std::numeric_limits<int>::max();
  Random::Seed(-7);
  bool below_zero = false;
  bool above_zero = false;
  for (int i = 0; i < 1000; ++i) {
    // The width of this range is 2^32 - 1, which does not fit an int, so a width worked out in int
    // would overflow.
    const int full = Random::Range(kLeast, kMost);
    EXPECT_LT(full, kMost);
    const int reversed = Random::Range(kMost, kLeast);
    EXPECT_GT(reversed, kLeast);
    below_zero = below_zero || full < 0;
    above_zero = above_zero || full > 0;
  }
  EXPECT_TRUE(below_zero && above_zero) << "a full range spans both signs";
  // With neighbouring bounds only the first can come out, upwards and downwards alike.
  EXPECT_EQ(Random::Range(kLeast, kLeast + 1), kLeast);
  EXPECT_EQ(Random::Range(kMost, kMost - 1), kMost);

  for (int i = 0; i < 1000; ++i) {
    const float forward = Random::Range(2.0F, 3.0F);
    const float backward = Random::Range(3.0F, 2.0F);
    EXPECT_TRUE(forward >= 2 && forward <= 3 && backward >= 2 && backward <= 3) << forward << ", " << backward;
  }
}

TEST(Random, TheSequenceThatSavedWorldsDependOnNeverChanges) {
  RandomStream stream(42);
  // These numbers pin the generator itself, so a change that alters them alters every sequence
  // made from a seed. Both calls draw from one stream, so their order matters too.
  EXPECT_EQ(stream.Next(), 3270867926U);
  EXPECT_EQ(stream.Range(0, 1000), 418);
}

}  // namespace
}  // namespace engine
