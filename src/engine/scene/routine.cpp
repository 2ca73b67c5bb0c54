/*
 * Runs coroutines across frames. `StartRoutine` runs one to its first pause, then leaves a
 * callback with the schedule that resumes it when that pause is over. An awaited routine is kept
 * in the promise of the one awaiting it, so the innermost decides the pause.
 */
#include "engine/scene/routine.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/timers.h"

namespace Piecemeal {
namespace {

bool IsOver(const Pause& pause) {
  return Time::FrameCount() >= pause.frame && HasTimeCome(pause.time, pause.clock);
}

struct RunningRoutine {
  void Resume() {
    // Stays false if the routine throws, so a failed routine is ended and not resumed again.
    bool goesOn = false;
    Guarded(lifetime, [&] { goesOn = routine.Resume(lifetime); });
    if (!goesOn) lifetime.End();
  }

  Routine routine;
  Lifetime lifetime;
};

}  // namespace

Pause NextFrame() { return {.frame = Time::FrameCount() + 1}; }

Pause Seconds(float seconds, Clock clock) { return Until(Time::Now(clock) + seconds, clock); }

Pause Until(double time, Clock clock) {
  // The frame makes even a wait of zero seconds last until the next one.
  return {.frame = Time::FrameCount() + 1, .time = time, .clock = clock};
}

Pause EndOfFrame() { return {.atEndOfFrame = true}; }

Cadence::Cadence(Clock clock, double firstIn) : _clock(clock), _due(Time::Now(clock) + firstIn) {}

bool Cadence::Next(double seconds) {
  // With a beat due at 10.0, a gap of 0.1 and the clock at 10.35, calls move it to 10.1, 10.2 and
  // 10.3, returning true, then to 10.4, returning false.
  _due += seconds;
  return HasTimeCome(_due, _clock);
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool Routine::Resume(Owner owner) {
  Routine& nested = _handle.promise().nested;
  do {
    if (nested._handle) {
      if (nested.Resume(owner)) return true;
      // The handle is cleared as the finished frame is destroyed, so it is not destroyed twice and
      // the loop sees that nothing is nested.
      std::exchange(nested._handle, {}).destroy();
    }
    if (!owner.IsAlive()) return false;
    // If the body now awaits another routine, the loop starts that one at once instead of losing a
    // frame.
    _handle.resume();
  } while (nested._handle);
  return !_handle.done();
}

const Pause& Routine::CurrentPause() const {
  const promise_type& promise = _handle.promise();
  return promise.nested._handle ? promise.nested.CurrentPause() : promise.pause;
}

Subscription StartRoutine(Owner owner, Routine routine) {
  const std::shared_ptr<RunningRoutine> running(new RunningRoutine{std::move(routine), Lifetime(owner)});
  const Subscription subscription = running->lifetime.AsSubscription();
  const auto resumeWhenDue = [running](bool atEndOfFrame) {
    const Pause& pause = running->routine.CurrentPause();
    if (pause.atEndOfFrame == atEndOfFrame && IsOver(pause)) running->Resume();
  };
  running->Resume();
  // A routine that finished in its first run has ended its lifetime and is not scheduled.
  if (subscription.IsAlive()) PerRun<Schedule>().routines.Add(subscription, resumeWhenDue);
  return subscription;
}

}  // namespace Piecemeal
