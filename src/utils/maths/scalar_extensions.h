#pragma once

#include <cmath>

namespace Piecemeal::Tessavine::Utils::ScalarExtensions {

/// Carries `value` from one range into another, without clamping.
constexpr float Map(float value, float originalStart, float originalEnd, float targetStart, float targetEnd) {
  return (value - originalStart) / (originalEnd - originalStart) * (targetEnd - targetStart) + targetStart;
}

/// The size of `f` to the power `p`, with the sign of `f`.
inline float PowKeepSign(float f, float p) { return f >= 0 ? std::pow(f, p) : -std::pow(-f, p); }

}  // namespace Piecemeal::Tessavine::Utils::ScalarExtensions
