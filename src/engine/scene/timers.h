#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/time.h"

namespace Piecemeal {

/// Callbacks at set times. Each ends with its owner, or when its subscription is disposed.
namespace Timers {

Subscription After(Owner owner, float seconds, std::function<void()> callback, Clock clock = Clock::Game);
/// First after one period, and at most once a frame.
Subscription Every(Owner owner, float period, std::function<void()> callback, Clock clock = Clock::Game);
/// Each frame, after `Update`, routines and timers.
Subscription EveryFrame(Owner owner, std::function<void()> callback);
/// Each frame, after `LateUpdate`.
Subscription EveryLateFrame(Owner owner, std::function<void()> callback);

}  // namespace Timers

/// Whether `clock` has reached `time`, forgiving the rounding of summed frame times.
bool HasTimeCome(double time, Clock clock);

/// The run's pending callbacks, which the engine fires at their places in the frame.
struct Schedule {
  /// Adds a callback to `list` that runs once, when `seconds` have passed.
  static Subscription AddOnce(Event<>& list, Owner owner, float seconds, std::function<void()> callback,
                              Clock clock);

  Event<> delayedCalls;
  Event<bool> routines;  ///< True at the end of the frame.
  Event<> timers;
  Event<> frame;
  Event<> lateFrame;
};

}  // namespace Piecemeal
