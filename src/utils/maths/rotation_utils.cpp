/*
 * Interpolates between angles by shifting the end a full turn when the direct way is the long one.
 */
#include "utils/maths/rotation_utils.h"

#include <cmath>

#include "engine/core/maths.h"

namespace Piecemeal::Tessavine::Utils::RotationUtils {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

// `fmod` keeps the sign, so -30 needs the added turn to become 330.
float WithinTurn(float degrees) { return std::fmod(std::fmod(degrees, kFullTurn) + kFullTurn, kFullTurn); }

}  // namespace

float Lerp(float a, float b, float t) {
  const float from = WithinTurn(a);
  float to = WithinTurn(b);
  // Exact half turns run downwards: 0 to 180 becomes 0 to -180.
  if (to - from >= kHalfTurn) {
    to -= kFullTurn;
  } else if (from - to > kHalfTurn) {
    // From 350 to 10 the end becomes 370, so halfway is 360.
    to += kFullTurn;
  }
  return Piecemeal::Lerp(from, to, t);
}

}  // namespace Piecemeal::Tessavine::Utils::RotationUtils
