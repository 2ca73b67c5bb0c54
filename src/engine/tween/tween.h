#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"

namespace Piecemeal {

/// What a tween does when a loop ends and another follows.
enum class LoopType { Restart, ThereAndBack };

inline constexpr int kForEver = -1;

/// A handle on a change over time. A tween starts by itself and ends with its target; dropping the handle
/// ends nothing, and every call on an empty handle or an ended tween does nothing.
///
///     Tweens::Scale(panel, kOne, 0.25f).SetEase(Ease::OutBack).OnComplete(this, [this] { ShowButton(); });
class Tween {
 public:
  /// Shows the change at a share of its way: 0 at the start, 1 at the end, beyond them in an overshoot.
  using Motion = std::function<void(float share)>;

  Tween() = default;

  /// Calls `begin` when the delay is over, which is the moment to read the start value, and then the
  /// motion that it returns once a frame. Neither is called once `target` has ended.
  static Tween Start(Owner target, float seconds, std::function<Motion()> begin);

  Tween SetEase(Ease ease) const;
  /// Only the first loop waits.
  Tween SetDelay(float seconds) const;
  /// How often it runs in all, or `kForEver`. There and back again is two loops.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetClock(Clock clock) const;
  /// Adds a callback for the end of the last loop. It is skipped when it is empty or `owner` has ended.
  Tween OnComplete(Owner owner, std::function<void()> callback) const;

  /// True until it completes, is killed or loses its target.
  bool IsRunning() const;
  /// Stops it where it is, without completing.
  void Kill() const;

 private:
  struct State;

  std::weak_ptr<State> _state;
};

namespace Tweens {

/// Blends a number, vector or colour from what `get` returns when the delay is over.
template <class T, std::invocable Getter, std::invocable<T> Setter>
Tween Value(Owner target, Getter get, T to, float seconds, Setter set) {
  return Tween::Start(target, seconds, [get, to, set]() -> Tween::Motion {
    return [from = static_cast<T>(get()), to, set](float share) {
      set(share == 1 ? to : LerpUnclamped(from, to, share));
    };
  });
}

/// Blends a number, vector or colour between two given values.
template <class T, std::invocable<T> Setter>
Tween Value(Owner target, T from, T to, float seconds, Setter set) {
  const auto get = [from] { return from; };
  return Value(target, get, to, seconds, std::move(set));
}

/// Kills the tweens that were started on exactly this target.
void Kill(Owner target);
void KillAll();

/// Moves every tween on by a frame. Only the engine calls it.
void Advance();

}  // namespace Tweens
}  // namespace Piecemeal
