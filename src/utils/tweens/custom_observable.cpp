/*
 * Turns a frame-by-frame coroutine into streams of floats; the looping and two-way forms are built
 * from `Tween` by repeating and joining it.
 */
#include "utils/tweens/custom_observable.h"

#include "engine/reactive/streams.h"

namespace Piecemeal::Tessavine::Utils::CustomObservable {
namespace {

// Arguments come by value because the coroutine lives on after the call that starts it. With a
// length of 1 and frames of 0.25 it pushes `from`, the curve at 0.25, 0.5 and 0.75, then `to`.
template <class T>
Routine TweenEveryCycleCore(Observer<T> observer, T from, T to, float seconds,
                            std::function<T(float)> lerpFunc) {
  float totalTime = 0;
  for (bool isFirst = true; totalTime < seconds; isFirst = false) {
    observer.Push(isFirst ? from : lerpFunc(totalTime / seconds));
    co_await NextFrame();
    totalTime += Time::Delta();
  }
  observer.Push(to);
  observer.Complete();
}

}  // namespace

Observable<float> Tween(float from, float to, float seconds, LerpFunc lerpFunc) {
  if (!lerpFunc) lerpFunc = [from, delta = to - from](float progress) { return from + delta * progress; };
  return Streams::FromFrameSteps<float>([=](Observer<float> observer) {
    return TweenEveryCycleCore(std::move(observer), from, to, seconds, lerpFunc);
  });
}

Observable<float> Tween01(LerpFunc lerpFunc, bool loop) {
  const Observable<float> once = Tween(0, 1, 1, std::move(lerpFunc));
  return loop ? once.Repeat() : once;
}

// The curve sees its progress rise from 0 to 1 on the way back, so one that falls from 1 to 0
// joins on without a jump. The peak is pushed twice, as the end of one half and the start of the
// other.
Observable<float> PingPong01(LerpFunc lerpFunc, bool loop) {
  constexpr float kSecondsEachWay = 0.5f;
  const Observable<float> once =
      Tween(0, 1, kSecondsEachWay).Concat(Tween(1, 0, kSecondsEachWay, std::move(lerpFunc)));
  return loop ? once.Repeat() : once;
}

}  // namespace Piecemeal::Tessavine::Utils::CustomObservable
