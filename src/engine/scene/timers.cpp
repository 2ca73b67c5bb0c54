/*
 * Runs timed callbacks by polling: each timer is a subscription that compares its due time with
 * its clock whenever the event it sits on fires. A callback therefore runs at the first firing at
 * or after its time, not at the exact moment.
 */
#include "engine/scene/timers.h"

#include <algorithm>
#include <memory>

#include "engine/core/per_run.h"

namespace Piecemeal {

bool HasTimeCome(double time, Clock clock) {
  constexpr double kTolerance = 1e-6;
  // With a due time of 1.0, a clock at 0.9999995 counts as there, and one at 0.99999 does not.
  return Time::Now(clock) + kTolerance >= time;
}

Subscription Schedule::AddOnce(Event<>& list, Owner owner, float seconds, std::function<void()> callback,
                               Clock clock) {
  // The callback needs the subscription that `Add` has yet to return, so both share a holder that
  // is filled afterwards.
  const auto self = std::make_shared<Subscription>();
  const double due = Time::Now(clock) + seconds;
  *self = list.Add(owner, [self, due, clock, callback = std::move(callback)] {
    if (!HasTimeCome(due, clock)) return;
    // Disposed before the call, so the callback cannot run a second time whatever it does.
    self->Dispose();
    callback();
  });
  return *self;
}

Subscription Timers::After(Owner owner, float seconds, std::function<void()> callback, Clock clock) {
  return Schedule::AddOnce(PerRun<Schedule>().timers, owner, seconds, std::move(callback), clock);
}

Subscription Timers::Every(Owner owner, float period, std::function<void()> callback, Clock clock) {
  auto tick = [due = Time::Now(clock) + period, period, clock, callback = std::move(callback)]() mutable {
    if (!HasTimeCome(due, clock)) return;
    // Counting from the old due time keeps the rhythm free of drift. With a period of 1 and a due
    // time of 3, a tick at 3.2 sets 4, but one at 5.5 finds 4 already past and sets 6.5.
    due += period;
    // After a long stall the missed ticks are dropped, not caught up.
    if (HasTimeCome(due, clock)) due = Time::Now(clock) + period;
    callback();
  };
  return PerRun<Schedule>().timers.Add(owner, std::move(tick));
}

Subscription Timers::EveryFrame(Owner owner, std::function<void()> callback) {
  return PerRun<Schedule>().frame.Add(owner, std::move(callback));
}

Subscription Timers::EveryLateFrame(Owner owner, std::function<void()> callback) {
  return PerRun<Schedule>().lateFrame.Add(owner, std::move(callback));
}

}  // namespace Piecemeal
