/*
 * Builds curves as closures that own their parameters and the curves they wrap, so a result may
 * outlive what it was made from. Wrapped curves are called afresh for each progress and nothing is
 * cached.
 */
#include "utils/tweens/lerp_curves.h"

#include <cmath>

#include "engine/core/maths.h"

namespace Piecemeal::Tessavine::Utils::LerpCurves {

LerpFunc Bounce(float power) {
  return [=](float f) { return LerpFuncs::NormalizedTimeToBounce(power, f); };
}

LerpFunc Bounce(float constant, float multiplier, float power) {
  return [=](float f) { return LerpFuncs::Bounce(constant, multiplier, power, f); };
}

LerpFunc EaseInOut(float power) {
  return [=](float f) {
    // With a power of 2, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
    return f < 0.5f ? std::pow(2 * f, power) * 0.5f : (1 - std::pow(1 - (f - 0.5f) * 2, power)) * 0.5f + 0.5f;
  };
}

LerpFunc EaseOut(float constant, float multiplier, float power) {
  return [=](float f) { return constant + multiplier * (1 - std::pow(f, power)); };
}

LerpFunc EaseIn(float constant, float multiplier, float power) {
  return [=](float f) { return constant + multiplier * std::pow(f, power); };
}

LerpFunc DelayedEaseOut(float delayPercentage, float multiplier, float power) {
  return [=](float f) {
    if (f < delayPercentage) return 1.f;
    // A progress of 1 skips the division, which would be 0 / 0 for a delay of 1. With a delay of
    // 0.2, a progress of 0.6 has fallen 0.5 of the way.
    const float fallen = f < 1 ? (f - delayPercentage) / (1 - delayPercentage) : 1;
    return 1 - multiplier * std::pow(fallen, power);
  };
}

const LerpFunc& PingPong() {
  static const LerpFunc kTriangle = [](float f) { return 1 - std::abs((f - 0.5f) * 2); };
  return kTriangle;
}

LerpFunc Add(LerpFunc f1, LerpFunc f2) {
  return [f1 = std::move(f1), f2 = std::move(f2)](float f) {
    // A separate statement fixes the order of the calls; within one sum it would be unspecified.
    const float first = f1(f);
    return first + f2(f);
  };
}

LerpFunc Multiply(LerpFunc f1, LerpFunc f2) {
  return [f1 = std::move(f1), f2 = std::move(f2)](float f) {
    const float first = f1(f);
    return first * f2(f);
  };
}

LerpFunc Feed(LerpFunc a, LerpFunc b) {
  return [a = std::move(a), b = std::move(b)](float f) { return b(a(f)); };
}

LerpFunc InputRange(LerpFunc func, float start, float end) {
  // From 0.5 to 1, a progress of 0.5 plays `func` at 0.75. A `start` above `end` plays the slice
  // backwards.
  return [=, func = std::move(func)](float f) { return func(Lerp(start, end, f)); };
}

LerpFunc Scale(float factor, LerpFunc func, std::optional<float> baseLine) {
  return [=, func = std::move(func)](float f) {
    // With a factor of 0.5, a progress of 0.25 plays `func` at 0.5. A factor of 0 gets here only
    // at progress 0 and takes the end value instead of dividing by zero.
    if (f <= factor) return func(factor == 0 ? 1 : f / factor);
    return baseLine ? *baseLine : func(1);
  };
}

float LerpFuncs::Bounce(float constant, float multiplier, float power, float value) {
  // At 0.25 with constant 1, multiplier 2 and power 2 this is 1 + 2 * (1 - 0.25) = 2.5.
  return constant + multiplier * (1 - std::pow(std::abs(value - 0.5f) * 2, power));
}

float LerpFuncs::NormalizedTimeToBounce(float power, float value) {
  // Doubles the distance to the nearer end: 0.25 becomes 0.5, and a power of 2 makes that 0.25.
  return std::pow((0.5f - std::abs(value - 0.5f)) * 2, power);
}

}  // namespace Piecemeal::Tessavine::Utils::LerpCurves
