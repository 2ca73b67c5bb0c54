#pragma once

#include <functional>
#include <optional>

namespace Piecemeal::Tessavine::Utils {

/// Maps a progress, which callers keep within 0..1, to a value.
using LerpFunc = std::function<float(float)>;

/// Makes easing curves, and new curves out of old ones.
namespace LerpCurves {

/// From 0 up to 1 halfway and back; a higher power makes the peak narrower.
LerpFunc Bounce(float power);
/// From `constant` up by `multiplier` halfway and back; a higher power makes the peak wider.
LerpFunc Bounce(float constant, float multiplier, float power);
/// From 0 to 1, slow at both ends for a power above 1.
LerpFunc EaseInOut(float power);
/// Falls from `constant + multiplier` to `constant`: the complement of `EaseIn`, not its mirror image.
LerpFunc EaseOut(float constant, float multiplier, float power);
/// Rises from `constant` to `constant + multiplier`.
LerpFunc EaseIn(float constant, float multiplier, float power);
/// Holds 1 until the progress `delayPercentage`, then falls by `multiplier`.
LerpFunc DelayedEaseOut(float delayPercentage, float multiplier, float power);
/// A triangle from 0 to 1 and back.
const LerpFunc& PingPong();

LerpFunc Add(LerpFunc f1, LerpFunc f2);
LerpFunc Multiply(LerpFunc f1, LerpFunc f2);
/// The output of `a` is the input of `b`.
LerpFunc Feed(LerpFunc a, LerpFunc b);
/// Plays the slice of `func` from `start` to `end`; the only curve that clamps its progress.
LerpFunc InputRange(LerpFunc func, float start, float end);
/// Squeezes `func` into the first `factor` of the progress, then holds `baseLine` or its last value.
LerpFunc Scale(float factor, LerpFunc func, std::optional<float> baseLine = {});

/// The two bounce curves as plain functions of their parameters and the progress.
namespace LerpFuncs {

float Bounce(float constant, float multiplier, float power, float value);
float NormalizedTimeToBounce(float power, float value);

}  // namespace LerpFuncs
}  // namespace LerpCurves
}  // namespace Piecemeal::Tessavine::Utils
