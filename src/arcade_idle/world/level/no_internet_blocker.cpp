/*
 * Blocks play on Android while the device reports no network. A timer and the retry button both
 * run the same check, which writes one observable flag; the reaction to that flag shows or hides
 * the view and takes or releases the pause. The pause is held as a handle, and an empty handle
 * means that this gate is not pausing.
 */
#include "arcade_idle/world/level/no_internet_blocker.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/view.h"
#include "utils/time/time_manager.h"

namespace Piecemeal::ArcadeIdle::Global {
namespace {

constexpr float kCheckPeriod = 2;
constexpr float kResumeSeconds = 0.5f;

}  // namespace

void NoInternetBlocker::Describe(Type<NoInternetBlocker>& type) {
  type.Field("simulateUnreachable", &NoInternetBlocker::simulateUnreachable)
      .Field("showLogs", &NoInternetBlocker::showLogs)
      .Required("view", &NoInternetBlocker::view)
      .Required("retryButton", &NoInternetBlocker::retryButton);
}

void NoInternetBlocker::Validate() {
  if (!view) view = object().GetComponent<View>();
  if (!retryButton) retryButton = object().GetComponentInChildren<Button>();
}

void NoInternetBlocker::OnEnabled() {
  retryButton->onClick.Add(WhileEnabled(), [this] { CheckConnection(); });
}

void NoInternetBlocker::Start() {
  if (Device::Current().GetPlatform() != Platform::Android) return;
  // Checked before the subscription below, so that `React` is attached to a flag that already
  // holds a real result.
  CheckConnection();
  // The gate pauses the game, so the timer runs on the real clock; on game time the checks would
  // stall and the return of the network would go unnoticed.
  Timers::Every(
      this, kCheckPeriod, [this] { CheckConnection(); }, Clock::Real);
  _allowPlay.Subscribe(this, [this](bool allowPlay) { React(allowPlay); });
}

void NoInternetBlocker::CheckConnection() {
  _allowPlay.SetValue(ShouldAllowPlay());
  if (showLogs) Log::Info("Checking connection.. {}", ToText(_allowPlay.Value()));
}

bool NoInternetBlocker::ShouldAllowPlay() const {
  // Every state other than `NotReachable` lets play go on, unless the simulation switch is set.
  return !simulateUnreachable && Device::Current().GetReachability() != Reachability::NotReachable;
}

void NoInternetBlocker::React(bool allowPlay) {
  if (showLogs) Log::Info("{}", allowPlay ? "Allow Play" : "Disallow Play");
  if (allowPlay) {
    view->Hide();
    Resume();
  } else {
    view->Show();
    // A second pause would overwrite the first handle, which could then no longer be released from
    // here.
    if (!_pauseHandle) _pauseHandle = Tessavine::Utils::TimeManager::PauseGame(0);
  }
}

// Also when the gate is destroyed: a handle that outlived its scene would pause the game for good.
void NoInternetBlocker::Resume() {
  // The member is emptied as the handle is taken, so another call does nothing and a later loss of
  // network can pause again.
  if (_pauseHandle) std::exchange(_pauseHandle, nullptr)->Dispose(kResumeSeconds);
}

}  // namespace Piecemeal::ArcadeIdle::Global
