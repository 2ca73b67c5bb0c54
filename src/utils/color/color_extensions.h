/*
 * Converts colours to and from hue, saturation and value, and makes copies with one channel
 * changed. Each channel function hands `Edited` a pointer to the member to change, so the caller's
 * colour stays as it was.
 */
#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "utils/color/hsv_color.h"
#include "utils/values/edit.h"

namespace Piecemeal::Tessavine::Utils {

/// A colour whose channels run from 0 to 255.
struct ByteColor {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const ByteColor&) const = default;
};

/// Conversions of colours, and copies with one channel changed.
namespace ColorExtensions {

HSVColor ToHSV(const Color& color);
// Relies on the implicit conversion operator of `HSVColor`; an explicit one would break this
// return.
inline Color ToRGB(const HSVColor& color) { return color; }

Color R(const Color& src, Edit<float> auto change) { return Edited(src, &Color::r, change); }
Color G(const Color& src, Edit<float> auto change) { return Edited(src, &Color::g, change); }
Color B(const Color& src, Edit<float> auto change) { return Edited(src, &Color::b, change); }
Color A(const Color& src, Edit<float> auto change) { return Edited(src, &Color::a, change); }

// The value replaces the channel outright. A wider number is cut to a byte on the way in, so 256
// arrives as 0.
inline ByteColor R(ByteColor src, uint8_t value) { return Edited(src, &ByteColor::r, value); }
inline ByteColor G(ByteColor src, uint8_t value) { return Edited(src, &ByteColor::g, value); }
inline ByteColor B(ByteColor src, uint8_t value) { return Edited(src, &ByteColor::b, value); }
inline ByteColor A(ByteColor src, uint8_t value) { return Edited(src, &ByteColor::a, value); }

}  // namespace ColorExtensions
}  // namespace Piecemeal::Tessavine::Utils
