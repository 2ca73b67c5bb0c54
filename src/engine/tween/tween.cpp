/*
 * Runs each tween as a subscriber to one event per run. `Start` makes the state and subscribes a
 * lambda that holds it, `Advance` fires the event, and `Step` then adds the frame's time and calls
 * the motion. Handles hold only weak pointers, so they can outlive the state, and their methods
 * lock it before each use. The subscription also serves as the running flag: completing, killing
 * and a raised error all dispose of it.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_run.h"

namespace Piecemeal {
namespace {

/// Forgives the rounding of summed frame times.
constexpr double kTimeTolerance = 1e-6;

struct RunningTweens {
  Event<> step;
};

}  // namespace

struct Tween::State {
  void Step() {
    elapsed += Time::Delta(clock);
    const double played = elapsed - delay;
    if (played + kTimeTolerance < 0) return;
    // Runs once, on the first step after the delay, so the start value is read then and kept for
    // later loops.
    if (!motion) motion = begin();
    // `begin` is the caller's code and may have ended this tween.
    if (!subscription.IsAlive()) return;

    const bool isOver = loops != kForEver && played + kTimeTolerance >= static_cast<double>(seconds) * loops;
    // The last step shows the exact end of the last loop, not the time past it, which would wrap
    // into another loop. Two loops there and back end at progress 0, where they began.
    motion(Eased(ease, isOver ? ProgressIn(loops - 1, 1) : ProgressAt(played)));
    if (!isOver || !subscription.IsAlive()) return;
    // Disposed of first, so that callbacks find the tween no longer running.
    subscription.Dispose();
    onComplete.Fire();
  }

  float ProgressAt(double played) const {
    if (seconds <= 0) return 1;
    // The tolerance lets `played` be slightly negative. With 0.5 seconds per loop, 1.25 played
    // gives 2.5 laps: halfway through loop 2, counted from 0.
    const double laps = std::max(played, 0.) / seconds;
    return ProgressIn(std::floor(laps), static_cast<float>(laps - std::floor(laps)));
  }

  float ProgressIn(double loop, float shareOfLoop) const {
    // Odd loops, counted from 0, run backwards. The flip comes before the easing, so the way back
    // retraces the same curve.
    const bool isWayBack = loopType == LoopType::ThereAndBack && std::fmod(loop, 2) == 1;
    return isWayBack ? 1 - shareOfLoop : shareOfLoop;
  }

  float seconds = 0;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Clock clock = Clock::Game;
  double elapsed = 0;
  std::function<Motion()> begin;
  Motion motion;
  Event<> onComplete;
  Subscription subscription;
};

Tween Tween::Start(Owner target, float seconds, std::function<Motion()> begin) {
  const auto state = std::make_shared<State>();
  state->seconds = std::max(0.f, seconds);
  state->begin = std::move(begin);
  state->subscription = PerRun<RunningTweens>().step.Add(target, [state] {
    try {
      state->Step();
    } catch (...) {
      // It would only raise again in every frame.
      state->subscription.Dispose();
      throw;
    }
  });
  Tween tween;
  tween._state = state;
  return tween;
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = _state.lock()) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto state = _state.lock()) state->delay = std::max(0.f, seconds);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (const auto state = _state.lock()) {
    // Any negative count means for ever, and 0 still runs once.
    state->loops = count < 0 ? kForEver : std::max(count, 1);
    state->loopType = type;
  }
  return *this;
}

Tween Tween::SetClock(Clock clock) const {
  if (const auto state = _state.lock()) state->clock = clock;
  return *this;
}

Tween Tween::OnComplete(Owner owner, std::function<void()> callback) const {
  if (const auto state = _state.lock(); state && callback) state->onComplete.Add(owner, std::move(callback));
  return *this;
}

bool Tween::IsRunning() const {
  const auto state = _state.lock();
  return state && state->subscription.IsAlive();
}

void Tween::Kill() const {
  if (const auto state = _state.lock()) state->subscription.Dispose();
}

void Tweens::Kill(Owner target) { PerRun<RunningTweens>().step.Remove(target); }
void Tweens::KillAll() { PerRun<RunningTweens>().step.Clear(); }
void Tweens::Advance() { PerRun<RunningTweens>().step.Fire(); }

}  // namespace Piecemeal
