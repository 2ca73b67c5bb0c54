/*
 * Holds a colour as four floats with plain arithmetic on them. The operators treat alpha like the
 * other channels and clamp nothing, so results may leave 0..1.
 */
#pragma once

namespace Piecemeal {

/// A colour as the screen shows it, with opacity; channels run from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const Color&) const = default;

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Fades as well as darkens: kRed * 0.5f is {0.5, 0, 0, 0.5}.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
// Its hidden colour is black, so halfway from kWhite lies a half-opaque grey.
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace Piecemeal
