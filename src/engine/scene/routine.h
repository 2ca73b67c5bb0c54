#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/core/time.h"

namespace Piecemeal {

/// What a routine may `co_await`, besides another routine.
struct Pause {
  int64_t frame = 0;  ///< The first frame in which the routine may go on.
  double time = 0;
  Clock clock = Clock::Game;
  bool atEndOfFrame = false;
};

Pause NextFrame();
/// Waits at least one frame.
Pause Seconds(float seconds, Clock clock = Clock::Game);
/// Waits at least one frame, until `clock` reads `time`.
Pause Until(double time, Clock clock = Clock::Game);
/// Goes on after this frame is drawn.
Pause EndOfFrame();

/// The pace of a wait that repeats. Each beat is due a gap after the last was due, rather than after the
/// frame that took it, so the pace holds at any frame rate, and a long frame takes every beat that it spans.
class Cadence {
 public:
  /// The first beat is due `firstIn` seconds from now.
  explicit Cadence(Clock clock = Clock::Game, double firstIn = 0);

  /// Moves the next beat `seconds` on; true when it has come already, so that the caller goes on at once.
  bool Next(double seconds);
  /// Waits for the next beat.
  Pause Wait() const { return Until(_due, _clock); }

 private:
  Clock _clock;
  double _due;
};

/// A function that runs across frames. Nothing of it runs until it is started or awaited.
/// Write it as a method or free function that takes its arguments by value: a lambda's captures
/// and a reference parameter would not outlive the first pause.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  /// Runs up to the next pause, or until `owner` has ended; false when nothing is left to run.
  bool Resume(Owner owner);
  const Pause& CurrentPause() const;

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

  std::coroutine_handle<promise_type> _handle;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }
  std::suspend_always await_transform(const Pause& awaited) {
    pause = awaited;
    return {};
  }
  std::suspend_always await_transform(Routine&& awaited) {
    nested._handle = std::exchange(awaited._handle, {});
    return {};
  }

  Pause pause;
  Routine nested{std::coroutine_handle<promise_type>()};
};

/// Runs `routine` up to its first pause at once, and on from there until it finishes or `owner` ends.
Subscription StartRoutine(Owner owner, Routine routine);

}  // namespace Piecemeal
