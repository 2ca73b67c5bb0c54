#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/reactive/observable.h"
#include "engine/scene/routine.h"

/// Streams of time, events and routines. Where no operator is needed, `Timers` says the same more shortly.
namespace Piecemeal::Streams {

/// One notice, `seconds` after the subscription, then completion.
Observable<> After(float seconds, Clock clock = Clock::Game);
/// First after one period, and at most once a frame.
Observable<> Every(float period, Clock clock = Clock::Game);
/// Each frame, after `Update`, routines and timers.
Observable<> EveryFrame();
/// Each frame, after `LateUpdate`.
Observable<> EveryLateFrame();

/// A value each time `event` fires. Subscribe while the event exists; the subscription may outlive it.
Observable<> FromEvent(Event<>& event);
template <class T>
Observable<T> FromEvent(Event<T>& event) {
  return Observable<T>([&event](const Observer<T>& observer) {
    event.Add(observer, [observer](const T& value) { observer.Push(value); });
  });
}

/// Starts a routine for each subscription, and gives one notice and completes when that has finished.
Observable<> FromRoutine(std::function<Routine()> makeRoutine);

/// Resumes `routine` once a frame with the per-frame streams, whatever it awaits, until it finishes or
/// `subscription` ends; then disposes `subscription`.
void StepEveryFrame(Subscription subscription, Routine routine);

/// A stream that a routine feeds, a step a frame, starting with the next pass of the per-frame streams.
template <class T>
Observable<T> FromFrameSteps(std::function<Routine(Observer<T>)> makeRoutine) {
  return Observable<T>([makeRoutine = std::move(makeRoutine)](const Observer<T>& observer) {
    StepEveryFrame(observer.AsSubscription(), makeRoutine(observer));
  });
}

}  // namespace Piecemeal::Streams
