/*
 * Splits a colour into hue, saturation and value by comparing its largest and smallest channels.
 */
#include "utils/color/color_extensions.h"

#include <algorithm>

#include "engine/core/maths.h"

namespace Piecemeal::Tessavine::Utils::ColorExtensions {

HSVColor ToHSV(const Color& color) {
  const auto [r, g, b, a] = color;
  const float value = std::max({r, g, b});
  const float chroma = value - std::min({r, g, b});
  // A grey has no hue, and its zero chroma would be a divisor below.
  if (chroma == 0 || value == 0) return {0, 0, value, a};

  const float sector = value == r   ? (g - b) / chroma
                       : value == g ? 2 + (b - r) / chroma
                                    : 4 + (r - g) / chroma;
  // Magenta (1, 0, 1) has the sector -1, and wrapping turns its hue of -1/6 into 5/6.
  return {Wrap(sector / 6, 1), chroma / value, value, a};
}

}  // namespace Piecemeal::Tessavine::Utils::ColorExtensions
