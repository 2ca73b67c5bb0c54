/*
 * Moves a component through waking, running and destruction. Reconcile works out from the flags
 * and the object's state whether the component should run, and calls a hook only when that differs
 * from _running. Two lifetimes, made when first needed, end with the running state and with the
 * object's activity.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"
#include "engine/scene/world.h"

namespace Piecemeal {

Transform& Component::transform() const { return _object->transform(); }

const std::string& Component::Name() const { return _object->Name(); }

std::string Component::Label() const {
  return fmt::format("{} of {}", SimpleTypeName(typeid(*this)), _object->Label());
}

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Reconcile();
}

Owner Component::WhileEnabled() {
  if (!_running) return {};
  if (!_whileEnabled) _whileEnabled.emplace(this);
  return *_whileEnabled;
}

Subscription Component::StartRoutine(Routine routine) {
  if (!_object->IsActiveInHierarchy()) {
    Log::Warning("{} cannot start a routine while it is inactive", Label());
    return {};
  }
  if (!_whileActive) _whileActive.emplace(this);
  return Piecemeal::StartRoutine(*_whileActive, std::move(routine));
}

void Component::CallLater(std::string_view operation, float seconds) {
  const OperationInfo* info = GetType().FindOperation(operation);
  if (!info || info->argument) {
    throw ArgumentError(fmt::format("{} describes no plain operation \"{}\"", GetType().name, operation));
  }
  constexpr uint32_t kFewestToClear = 8;
  // The mark starts at 0, so the first call sets it to 8. If 5 of 8 calls are still alive at the
  // next clearing, the one after waits for 10 entries.
  if (_delayedCalls.size() >= _delayedCallsToClear) {
    std::erase_if(_delayedCalls, [](const auto& call) { return !call.second.IsAlive(); });
    _delayedCallsToClear = std::max(kFewestToClear, 2 * static_cast<uint32_t>(_delayedCalls.size()));
  }
  const auto call = [this, info] { info->call(*this, {}); };
  _delayedCalls.emplace_back(
      operation, Schedule::AddOnce(PerRun<Schedule>().delayedCalls, this, seconds, call, Clock::Game));
}

void Component::CancelCall(std::string_view operation) {
  for (const auto& [name, call] : _delayedCalls) {
    if (name == operation) call.Dispose();
  }
}

void Component::WakeIfDue() {
  if (_woken || _dying || !_object->IsLive()) return;
  _woken = true;
  Guarded(this, [this] { OnWake(); });
}

void Component::Reconcile() {
  const bool active = !_dying && _object->IsLive();
  // Routines depend on activity and not on _enabled, so this comes before the early return: a
  // disabled component must lose them too.
  if (!active) _whileActive.reset();
  const bool shouldRun = active && _woken && _enabled;
  if (shouldRun == _running) return;
  // Set before the hook runs, so that a hook that calls SetEnabled comes back here to the new
  // state.
  _running = shouldRun;
  if (shouldRun) {
    PerRun<World>().Enlist(*this);
    Guarded(this, [this] { OnEnabled(); });
  } else {
    _whileEnabled.reset();
    Guarded(this, [this] { OnDisabled(); });
  }
}

void Component::NotifyDestroyed() {
  _dying = true;
  // Clearing _woken keeps OnDestroyed to one call, while _dying prevents another waking.
  if (std::exchange(_woken, false)) Guarded(this, [this] { OnDestroyed(); });
}

}  // namespace Piecemeal
