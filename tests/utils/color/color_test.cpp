/*
 * Tries the colour helpers on values that can be worked out by hand: conversion between RGB and
 * HSV, edits of one channel, and the reading of hex text. One table of pairs serves both
 * directions of the conversion, so each row must hold either way.
 */
#include "support/engine_test.h"
#include "utils/color/color_extensions.h"
#include "utils/color/color_utils.h"

namespace Piecemeal::Tessavine::Utils {
namespace {

using namespace ColorExtensions;
using ColorTest = EngineTest;

TEST_F(ColorTest, ConvertsBetweenRgbAndHsvBothWays) {
  // Hue is a share of the full circle: 0.25 is 90 degrees, halfway from yellow to green, so red is
  // 0.5. The row with value 2 shows that brightness above 1 is not clamped.
  const std::pair<HSVColor, Color> cases[] = {{{0, 1, 1, 0.5f}, {1, 0, 0, 0.5f}},
                                              {{0.25f, 1, 1, 1}, {0.5f, 1, 0, 1}},
                                              {{2.f / 3, 1, 1, 0.3f}, {0, 0, 1, 0.3f}},
                                              {{11.f / 12, 0.5f, 0.8f, 1}, {0.8f, 0.4f, 0.6f, 1}},
                                              {{0, 0, 2, 1}, {2, 2, 2, 1}},
                                              {{0, 0, 0, 1}, kBlack}};
  for (const auto& [hsv, rgb] : cases) {
    SCOPED_TRACE(std::string(hsv));
    const Color toRgb = ToRGB(hsv);
    const HSVColor toHsv = ToHSV(rgb);
    EXPECT_THAT(Vector3(toRgb.r, toRgb.g, toRgb.b), IsNear({rgb.r, rgb.g, rgb.b}));
    EXPECT_THAT(Vector3(toHsv.h, toHsv.s, toHsv.v), IsNear({hsv.h, hsv.s, hsv.v}));
    EXPECT_EQ(toRgb.a, hsv.a);
    EXPECT_EQ(toHsv.a, rgb.a);
  }
}

TEST_F(ColorTest, EditsChangeOneChannelOfACopy) {
  const auto half = [](float value) { return value / 2; };
  EXPECT_EQ(std::string(HSVColor(0.1f, 0.2f, 0.8f, 1).V(half)), "HSVA(0.1, 0.2, 0.4, 1)");
  EXPECT_EQ(A(G(kWhite, 0), half), (Color{1, 0, 1, 0.5f}));
  EXPECT_EQ(B(ByteColor{1, 2, 3, 4}, 200), (ByteColor{1, 2, 200, 4}));
}

TEST_F(ColorTest, ParsesHexDigitsAndTakesAlphaOnlyFromEightOfThem) {
  const Color orange{1, 128 / 255.f, 0, 1};
  // Seven or nine characters are read as six digits and the rest is ignored, even a z. With
  // exactly eight, the last two are alpha, which is why FF8000zz fails below.
  for (const char* text : {"FF8000", "ff8000z", "FF8000800"}) EXPECT_EQ(ColorUtils::ParseHTML(text), orange);
  EXPECT_EQ(ColorUtils::ParseHTML("FF800080"), orange.WithAlpha(128 / 255.f));
}

TEST_F(ColorTest, ABadHexTextIsLoggedOnceAndGivesTransparentBlack) {
  for (const char* text : {"", "ABC", "#FF8000", "FF80-1", "FF8G00", "FF8000zz"}) {
    EXPECT_EQ(ColorUtils::ParseHTML(text), kClear) << text;
    EXPECT_EQ(TakeErrors().size(), 1) << text;
  }
}

}  // namespace
}  // namespace Piecemeal::Tessavine::Utils
