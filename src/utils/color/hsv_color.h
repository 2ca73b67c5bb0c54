#pragma once

#include <concepts>
#include <string>

#include "engine/core/color.h"

namespace Piecemeal::Tessavine::Utils {

/// A colour as hue (a share of a full turn), saturation, value and opacity. A value above 1 gives
/// channels above 1.
struct HSVColor {
  HSVColor(float h, float s, float v, float a) : h(h), s(s), v(v), a(a) {}

  float h;
  float s;
  float v;
  float a;

  bool operator==(const HSVColor&) const = default;
  operator Color() const;
  /// Such as "HSVA(0.2, 1, 1, 1)".
  operator std::string() const;

  /// Copies with one component passed through `op`.
  HSVColor H(std::invocable<float> auto op) const { return HSVColor(op(h), s, v, a); }
  HSVColor S(std::invocable<float> auto op) const { return HSVColor(h, op(s), v, a); }
  HSVColor V(std::invocable<float> auto op) const { return HSVColor(h, s, op(v), a); }
  HSVColor A(std::invocable<float> auto op) const { return HSVColor(h, s, v, op(a)); }
};

}  // namespace Piecemeal::Tessavine::Utils
