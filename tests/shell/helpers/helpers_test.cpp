/*
 * Checks the helpers for amounts, circles and vectors with fixed inputs, mostly at the edges of
 * their ranges.
 */
#include "shell/helpers/arcade_idle_helper.h"
#include "shell/helpers/formations.h"
#include "shell/helpers/maths_utils.h"
#include "shell/helpers/vector3_extensions.h"
#include "support/engine_test.h"

namespace Piecemeal::Zuvel {
namespace {

using testing::ElementsAre;

TEST(ShellHelpersTest, LargeAmountsAreShortenedToOneDecimal) {
  // The unit is chosen before rounding: 999,999 is still below a million, so it becomes 999.999
  // thousand and is shown as 1000.0K. Negative amounts are not shortened.
  const std::pair<int, std::string> cases[] = {{-5000, "-5000"},    {999, "999"},         {1000, "1.0K"},
                                               {1250, "1.3K"},      {999'999, "1000.0K"}, {1'000'000, "1.0M"},
                                               {2'500'000, "2.5M"}, {INT_MAX, "2.1B"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(ArcadeIdleHelper::ToFormattedTextValue(amount), text);
}

TEST(ShellHelpersTest, ACircleEndsOnTheLeftOfItsCentre) {
  const auto circle = [](float arcFactor, float startOffset) {
    return Formations().GetCirclePositionsAround(kZero, 1, 4, arcFactor, startOffset);
  };
  // Four points stand a quarter turn apart, and the first is already one step on from the left. An
  // offset of 0.5 drops the first half of them, and an offset of 1 drops all.
  EXPECT_THAT(circle(1, 0),
              ElementsAre(IsNear(-kForward), IsNear(kRight), IsNear(kForward), IsNear(-kRight)));
  EXPECT_THAT(circle(1, 0.5f), ElementsAre(IsNear(kForward), IsNear(-kRight)));
  EXPECT_THAT(circle(1, 1), ElementsAre());
  EXPECT_THAT(circle(0, 0), ElementsAre());
}

TEST(ShellHelpersTest, RemappingDoesNotClampAndTurningAboutXDropsX) {
  // 20 lies twice the range above 0, so the result is 100 + 2 * 100 = 300, beyond the upper end of
  // 200.
  EXPECT_EQ(MathsUtils::Remap(20, 0, 10, 100, 200), 300);
  EXPECT_THAT(Vector3Extensions::RotateAngleX({5, 1, 0}, kPi / 2), IsNear(-kForward));
}

}  // namespace
}  // namespace Piecemeal::Zuvel
