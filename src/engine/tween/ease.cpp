/*
 * Turns a share of time into a share of the way. Every curve but the linear one is written once,
 * as its `In` form, and `Out` and `InOut` derive the other two by mirroring it. `Eased` settles
 * the ends first and then picks the curve, so the shapes only see values between 0 and 1.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/maths.h"

namespace Piecemeal {
namespace {

using Shape = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quadratic(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Circular(float t) { return 1 - std::sqrt(1 - t * t); }

// Dips to about -0.1 near t = 0.42 before it rises to 1, so whoever uses the result must accept
// values outside 0..1.
float Back(float t) {
  constexpr float kPullForTenPercent = 1.70158f;
  return t * t * ((kPullForTenPercent + 1) * t - kPullForTenPercent);
}

// Hops that each last twice as long as the one before; the last is cut off at its top.
float Bounce(float t) {
  // The full hops take 2, 4 and 8 parts of 22 and the final half hop takes 8, which adds up to
  // exactly 1.
  constexpr float kShortestHalfHop = 1.f / 22;
  float halfHop = kShortestHalfHop;
  // Takes off whole hops until `t` lies within the current one. For t = 11/22 it takes off 2/22
  // and 4/22, leaving 5/22 in a hop of 8/22, where the height is 15/64.
  for (; t > 2 * halfHop; halfHop *= 2) t -= 2 * halfHop;
  // Chosen so that the last hop, whose half is 8 times the shortest, peaks at 1; the earlier ones
  // peak at 1/64, 1/16 and 1/4.
  constexpr float kGravity = 1 / (64 * kShortestHalfHop * kShortestHalfHop);
  return kGravity * t * (2 * halfHop - t);
}

float Out(Shape in, float t) { return 1 - in(1 - t); }
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return progress;
    case Ease::InSine: return Sine(progress);
    case Ease::OutSine: return Out(Sine, progress);
    case Ease::InOutSine: return InOut(Sine, progress);
    case Ease::InQuad: return Quadratic(progress);
    case Ease::OutQuad: return Out(Quadratic, progress);
    case Ease::InOutQuad: return InOut(Quadratic, progress);
    case Ease::InCubic: return Cubic(progress);
    case Ease::OutCubic: return Out(Cubic, progress);
    case Ease::InOutCubic: return InOut(Cubic, progress);
    case Ease::InCircular: return Circular(progress);
    case Ease::OutCircular: return Out(Circular, progress);
    case Ease::InOutCircular: return InOut(Circular, progress);
    case Ease::InBack: return Back(progress);
    case Ease::OutBack: return Out(Back, progress);
    case Ease::InOutBack: return InOut(Back, progress);
    case Ease::InBounce: return Bounce(progress);
    case Ease::OutBounce: return Out(Bounce, progress);
    case Ease::InOutBounce: return InOut(Bounce, progress);
  }
  // Reached only by a value that is not one of the enumerators, which then moves linearly.
  return progress;
}

}  // namespace Piecemeal
