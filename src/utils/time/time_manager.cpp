/*
 * Keeps two lists of handles, multipliers and overrides, and folds their eased values into one
 * time scale each late frame. The public functions add a handle to a list of the shared instance,
 * and the change in count starts the per-frame pass. A disposed handle eases back to its base
 * within that same pass, then asks through its `Remover` to leave at the end of the frame. The
 * last removal stops the pass, by which time the scale has been written back to 1.
 */
#include "utils/time/time_manager.h"

#include <optional>

#include "engine/core/maths.h"
#include "engine/core/per_run.h"
#include "engine/reactive/streams.h"

namespace Piecemeal::Tessavine::Utils {
namespace {

/// A stretch of real time that begins when it is made.
struct Easing {
  float Progress() const {
    // Real time is needed here: at a scale of 0 game time stands still and an ease would never
    // end. Zero seconds count as finished, which also avoids the division.
    return seconds > 0 ? Clamp01(static_cast<float>(Time::Now(Clock::Real) - startedTime) / seconds) : 1;
  }

  float seconds;
  double startedTime = Time::Now(Clock::Real);
};

Routine WaitForEndOfFrame() { co_await EndOfFrame(); }

}  // namespace

class TimeManager::TimeHandle final : public IActiveTimeHandle,
                                      public std::enable_shared_from_this<TimeHandle> {
 public:
  using Remover = void (TimeManager::*)(const std::shared_ptr<ITimeHandle>&);

  TimeHandle(float multiplier, float ease, Remover remove)
      : _multiplier(multiplier), _easeIn{ease}, _remove(remove) {}

  float EasedValue(float base) override {
    if (!_easeOut) {
      const float progress = _easeIn.Progress();
      return progress < 1 ? Lerp(base, _multiplier, progress) : _multiplier;
    }
    // After `Dispose(0)` the progress is 1 at once, so the next pass already returns `base`.
    // `shared_from_this` requires that a `shared_ptr` owns the handle, hence `make_shared` at both
    // places that create one.
    const float progress = _easeOut->Progress();
    if (progress < 1) return Lerp(_multiplier, base, progress);
    (Instance().*_remove)(shared_from_this());
    return base;
  }

  void Dispose(float ease) override { _easeOut = Easing{ease}; }
  void SetModifier(float modifier) override { _multiplier = modifier; }

 private:
  float _multiplier;
  Easing _easeIn;
  std::optional<Easing> _easeOut;
  Remover _remove;
};

TimeManager& TimeManager::Instance() { return PerRun<TimeManager>(); }

std::shared_ptr<ITimeHandle> TimeManager::ModifyTime(float multiplier, float ease) {
  return ModifyTimeActiveHandle(multiplier, ease);
}

std::shared_ptr<IActiveTimeHandle> TimeManager::ModifyTimeActiveHandle(float initialMultiplier, float ease) {
  const auto handle = std::make_shared<TimeHandle>(initialMultiplier, ease, &TimeManager::Remove);
  Instance()._handles.Add(handle);
  return handle;
}

std::shared_ptr<ITimeHandle> TimeManager::OverrideTime(float timeScale, float ease) {
  return OverrideTimeActiveHandle(timeScale, ease);
}

std::shared_ptr<IActiveTimeHandle> TimeManager::OverrideTimeActiveHandle(float initialTimeScale, float ease) {
  const auto handle = std::make_shared<TimeHandle>(initialTimeScale, ease, &TimeManager::RemoveOverride);
  Instance()._overrideHandles.Add(handle);
  return handle;
}

std::shared_ptr<ITimeHandle> TimeManager::PauseGame(float ease) { return OverrideTime(0, ease); }

// Handles are added only through `Instance`, so the step is read here before any of them can alter
// it.
TimeManager::TimeManager() : fixedTimeStep(Time::FixedStep()) {
  _handles.CountChanges().Subscribe(_lifetime, [this] { ShouldCalculateTimeScale(); });
  _overrideHandles.CountChanges().Subscribe(_lifetime, [this] { ShouldCalculateTimeScale(); });
}

void TimeManager::Remove(const std::shared_ptr<ITimeHandle>& handle) { RemoveAtEndOfFrame(_handles, handle); }

void TimeManager::RemoveOverride(const std::shared_ptr<ITimeHandle>& handle) {
  RemoveAtEndOfFrame(_overrideHandles, handle);
}

// A handle asks to leave while its list is being walked.
void TimeManager::RemoveAtEndOfFrame(HandleList& list, const std::shared_ptr<ITimeHandle>& handle) {
  Streams::FromRoutine(WaitForEndOfFrame).Subscribe(_lifetime, [&list, handle] { list.Remove(handle); });
}

// Runs when either count changes. The `IsAlive` test keeps a second handle from starting a second
// pass per frame.
void TimeManager::ShouldCalculateTimeScale() {
  if (_handles.Count() + _overrideHandles.Count() == 0) {
    _timeScaleApply.Dispose();
  } else if (!_timeScaleApply.IsAlive()) {
    _timeScaleApply = Streams::EveryLateFrame().Subscribe(_lifetime, [this] { RecalculateTimeScale(); });
  }
}

void TimeManager::RecalculateTimeScale() {
  float scale = 1;
  // Two multipliers of 0.5 give 0.25; a single one halfway through its ease gives 0.75.
  for (const auto& handle : _handles.Items()) scale *= handle->EasedValue(1);
  // Each override takes the scale so far as its base, so list order matters. Over a scale of 0.5,
  // an override of 2 gives 1.25 halfway through its ease and 2 after it.
  for (const auto& handle : _overrideHandles.Items()) scale = handle->EasedValue(scale);
  // The step shrinks with a slowed game, which keeps the number of steps per real second, but at a
  // scale of 2 it stays at `fixedTimeStep`.
  Time::SetFixedStep(fixedTimeStep * std::min(scale, 1.f));
  Time::SetScale(scale);
}

}  // namespace Piecemeal::Tessavine::Utils
