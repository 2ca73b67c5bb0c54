#pragma once

#include "engine/reactive/observable.h"
#include "utils/tweens/lerp_curves.h"

/// Tweens as streams: a value a frame, in game time. Dispose the subscription to end one early.
namespace Piecemeal::Tessavine::Utils::CustomObservable {

/// Gives `from`, then what `lerpFunc` makes of each frame's progress, then `to`, and completes. The curve
/// alone decides the values between; without one they lie on a straight line. No time gives only `to`.
Observable<float> Tween(float from, float to, float seconds, LerpFunc lerpFunc = {});
/// From 0 to 1 in a second.
Observable<float> Tween01(LerpFunc lerpFunc = {}, bool loop = false);
/// Straight up to 1 in half a second, and back through `lerpFunc` in another.
Observable<float> PingPong01(LerpFunc lerpFunc = {}, bool loop = false);

}  // namespace Piecemeal::Tessavine::Utils::CustomObservable
