/*
 * Covers the arithmetic helpers for vectors, pairing keys, grids, angles, scalars, chance and
 * time. Most tests compare with exact results, often from a table of cases. Coin flips and clock
 * readings vary from run to run and are compared within a tolerance.
 */
#include "support/engine_test.h"
#include "utils/maths/random_utils.h"
#include "utils/maths/rotation_utils.h"
#include "utils/maths/scalar_extensions.h"
#include "utils/maths/time_extensions.h"
#include "utils/maths/vector_extensions.h"
#include "utils/maths/vector_utils.h"
#include "utils/sequences/eager_functions.h"

namespace Piecemeal::Tessavine::Utils {
namespace {

using namespace VectorExtensions;
using IEnumerableExtensions::ToJoinedString;
using ToolkitMathsTest = EngineTest;

TEST_F(ToolkitMathsTest, VectorsAreEditedConvertedAndTurned) {
  EXPECT_EQ(Z(X(kZero, 5.8f), [](float z) { return z + 2.4f; }), Vector3(5.8f, 0, 2.4f));
  EXPECT_EQ(Y(IntPair(4, 5), [](int y) { return y * 3; }), IntPair(4, 15));
  EXPECT_EQ(XYtoXZ(Vector3(1, 2, 3)), Vector3(1, 0, 2));
  // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(VectorExtensions::RoundToInt(Vector3(2.5f, -2.5f, 3.5f)), Vector3Int(2, -2, 4));
  EXPECT_THAT(ToV3(Rotate({1, 0}, 90)), IsNear(kUp));
  // A rectangle is a corner and a size. Stretching the one from (0, 0) to (2, 2) to hold (-1, 5)
  // moves the corner to (-1, 0) and makes the size 3 by 5.
  EXPECT_EQ(Encapsulate({{0, 0}, {2, 2}}, {-1, 5}), (Rectangle{{-1, 0}, {3, 5}}));
  // The counter shows that the function is called once per component, in the order x, y, z.
  EXPECT_EQ(VectorUtils::Construct([calls = 0.f]() mutable { return ++calls; }), Vector3(1, 2, 3));
}

TEST_F(ToolkitMathsTest, PairingKeysLeadBackToTheirPairsUpToTheHighest) {
  constexpr uint32_t kTop = UINT32_MAX;
  // When a is less than b the key is b * b + a, so (3, 5) gives 28; otherwise it is a * a + a + b,
  // so (5, 3) gives 33. The top pair uses up the last 64-bit key, and 70000 squared already needs
  // more than 32 bits.
  const std::tuple<uint32_t, uint32_t, uint64_t> cases[] = {{0, 0, 0},
                                                            {3, 5, 28},
                                                            {5, 3, 33},
                                                            {70000, 0, 4'900'070'000},
                                                            {kTop - 1, kTop - 1, uint64_t{kTop} * kTop - 1},
                                                            {kTop, kTop, UINT64_MAX}};
  for (const auto& [a, b, key] : cases) {
    EXPECT_EQ(VectorUtils::ElegantPair(a, b), key);
    EXPECT_THAT(VectorUtils::ElegantReverse(key), testing::ElementsAre(a, b));
  }
  EXPECT_THROW(ElegantPair({-1, 0}), OverflowError);
}

TEST_F(ToolkitMathsTest, GridsRunColumnByColumnAndCentreOnTheOrigin) {
  EXPECT_EQ(ToJoinedString(VectorUtils::Grid(2, 2)), "(0, 0), (0, 1), (1, 0), (1, 1)");
  EXPECT_EQ(ToJoinedString(VectorUtils::Grid(0, 5)), "");
  // Four columns one apart span 3, so the first starts at -1.5.
  EXPECT_EQ(ToJoinedString(VectorUtils::OffsetGrid(4, 1)), "(-1.5, 0), (-0.5, 0), (0.5, 0), (1.5, 0)");
  EXPECT_EQ(ToJoinedString(VectorUtils::OffsetNormalGrid(1, 5)),
            "(0, -1), (0, -0.5), (0, 0), (0, 0.5), (0, 1)");
}

TEST_F(ToolkitMathsTest, AnglesBlendTheShortWay) {
  // From 10 to 350 the short way is 20 degrees down, so halfway is 0. The start is first brought
  // into one turn, -90 becoming 270, but the result is not, hence 360. A half turn goes downwards,
  // and t is clamped at 1.
  const std::array<float, 4> cases[] = {{10, 350, 0.5f, 0},  {350, 10, 0.5f, 360}, {-90, 720, 0, 270},
                                        {0, 180, 0.5f, -90}, {180, 0, 0.5f, 90},   {10, 50, 2, 50}};
  for (const auto& [a, b, t, angle] : cases)
    EXPECT_EQ(RotationUtils::Lerp(a, b, t), angle) << a << " to " << b;
}

TEST_F(ToolkitMathsTest, ScalarsMapWithoutClampingAndKeepTheirSign) {
  EXPECT_EQ(ScalarExtensions::Map(15, 0, 10, 100, 200), 250);
  EXPECT_EQ(ScalarExtensions::PowKeepSign(-2, 2), -4);
  EXPECT_EQ(ScalarExtensions::PowKeepSign(-4, 0.5f), -2);
}

TEST_F(ToolkitMathsTest, CoinFlipsAreFair) {
  int heads = 0;
  for (int flip = 0; flip < 4000; ++flip) heads += RandomUtils::CoinFlip();
  // One standard deviation here is about 32 heads, so a fair coin very rarely misses by 150.
  EXPECT_NEAR(heads, 2000, 150);
}

TEST_F(ToolkitMathsTest, TimeUnitsTruncateAndDatesCountFromNow) {
  using namespace TimeExtensions;
  EXPECT_EQ(MinutesToFullHours(119), 1);
  // That is -30.6 minutes, cut towards zero.
  EXPECT_EQ(HoursToMinutes(-0.51f), -30);

  const UtcDateTime earlier = UtcDateTimeAfterHours(-1.5f);
  EXPECT_TRUE(IsUtcDateInThePast(earlier));
  // The clock is read again here, so some time has passed since the date was made.
  EXPECT_NEAR(HoursUntilUtcDateFromNow(earlier), -1.5f, 0.01f);
  EXPECT_NEAR(DifferenceInMinutesFrom(LocalDateTimeAfterHours(2), LocalDateTimeAfterHours(0)), 120, 0.5f);
  EXPECT_THROW(UtcDateTimeAfterHours(1e30f), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Piecemeal::Tessavine::Utils
