/*
 * Turns timers, events and routines into streams. Nothing starts when a stream is made: each
 * subscription runs the lambda, which registers a handler with the timers or the event, or starts
 * a routine. The observer goes along as the owner, which ties the feeding to the subscription.
 */
#include "engine/reactive/streams.h"

#include <memory>

#include "engine/scene/timers.h"

namespace Piecemeal::Streams {
namespace {

std::function<void()> Notify(const Observer<>& observer) {
  return [observer] { observer.Push({}); };
}

void NotifyAndComplete(const Observer<>& observer) {
  observer.Push({});
  observer.Complete();
}

// Both parameters are taken by value, because the coroutine's frame must hold them across
// suspensions; a reference could dangle by then.
Routine RunThenComplete(Routine routine, Observer<> observer) {
  co_await std::move(routine);
  NotifyAndComplete(observer);
}

}  // namespace

Observable<> After(float seconds, Clock clock) {
  return Observable<>([=](const Observer<>& observer) {
    const auto finish = [observer] { NotifyAndComplete(observer); };
    Timers::After(observer, seconds, finish, clock);
  });
}

Observable<> Every(float period, Clock clock) {
  return Observable<>(
      [=](const Observer<>& observer) { Timers::Every(observer, period, Notify(observer), clock); });
}

Observable<> EveryFrame() {
  return Observable<>([](const Observer<>& observer) { Timers::EveryFrame(observer, Notify(observer)); });
}

Observable<> EveryLateFrame() {
  return Observable<>([](const Observer<>& observer) { Timers::EveryLateFrame(observer, Notify(observer)); });
}

Observable<> FromEvent(Event<>& event) {
  return Observable<>([&event](const Observer<>& observer) { event.Add(observer, Notify(observer)); });
}

Observable<> FromRoutine(std::function<Routine()> makeRoutine) {
  return Observable<>([makeRoutine = std::move(makeRoutine)](const Observer<>& observer) {
    StartRoutine(observer, RunThenComplete(makeRoutine(), observer));
  });
}

void StepEveryFrame(Subscription subscription, Routine routine) {
  Timers::EveryFrame(subscription, [subscription, routine = std::make_shared<Routine>(std::move(routine))] {
    // Stays false when `Resume` raises, so a routine that fails is disposed of like one that has
    // finished.
    bool goesOn = false;
    Guarded(subscription, [&] { goesOn = routine->Resume(subscription); });
    if (!goesOn) subscription.Dispose();
  });
}

}  // namespace Piecemeal::Streams
