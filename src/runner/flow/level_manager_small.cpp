/*
 * Sets up a level, starts it on a touch and reports how it ended. Start resets the run score and
 * time scale, announces the load and readies analytics before any automatic start. From then on
 * control goes through the signal bus: this class fires the start signal and acts on it in its own
 * handler, and it answers win and fail signals in the same way. Two flags keep the start and the
 * result to one each.
 */
#include "runner/flow/level_manager_small.h"

#include <algorithm>

#include "engine/core/fields/type.h"
#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"
#include "engine/input/input.h"
#include "shell/flow/analytics_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/game_signals.h"
#include "shell/flow/storage_manager.h"

namespace Piecemeal::Project::Scripts::CommonManagers {

using Zuvel::GameSignals;

void LevelManagerSmall::Describe(Type<LevelManagerSmall>& type) {
  type.Field("autoStart", &LevelManagerSmall::autoStart)
      .Inject(&LevelManagerSmall::_gameManager)
      .InjectOptional(&LevelManagerSmall::_analyticsManager)
      .Inject(&LevelManagerSmall::_signalBus)
      .Inject(&LevelManagerSmall::_storageManager);
}

void LevelManagerSmall::OnEnabled() {
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(WhileEnabled(), [this] { LevelStart(); });
  _signalBus->Subscribe<GameSignals::LevelCompleteSignal>(WhileEnabled(), [this] { LevelComplete(); });
  _signalBus->Subscribe<GameSignals::LevelFailSignal>(WhileEnabled(), [this] { LevelFail(); });
}

void LevelManagerSmall::Start() {
  _storageManager->SetCurrentScore(0);
  Time::SetScale(1);
  _signalBus->Fire<GameSignals::LevelLoadSignal>();
  if (!_gameManager->AnalyticsInitialized()) InitializeAnalytics();
  if (autoStart) _signalBus->Fire<GameSignals::LevelStartSignal>();
}

void LevelManagerSmall::InitializeAnalytics() {
  // Analytics is optional. Without it the game manager's flag stays unset, so a later Start tries
  // again.
  if (!_analyticsManager) return Log::Info("AnalyticsManager is null");
  _analyticsManager->Initialize();
  _gameManager->SetAnalyticsInitialized(true);
}

void LevelManagerSmall::Update() {
  // One finger on the interface holds the start back, even with another on the track. With no
  // fingers any_of is false, hence the empty check below.
  if (_levelStarted || std::ranges::any_of(Input::Fingers(), &Finger::IsOverUi)) return;
  if (!Input::Fingers().empty()) _signalBus->Fire<GameSignals::LevelStartSignal>();
}

void LevelManagerSmall::LevelStart() {
  if (std::exchange(_levelStarted, true)) return;
  const int level = _storageManager->CurrentLevel();
  Log::Info("LevelManager: LevelStart {}", level);
  if (_analyticsManager) _analyticsManager->LevelStarted(level);
}

void LevelManagerSmall::LevelComplete() {
  // Win and fail share this flag, so the first result counts. It must be set before the signal
  // below, which comes back to this handler and would otherwise be fired without end.
  if (std::exchange(_levelCompleted, true)) return;
  const int level = _storageManager->CurrentLevel();
  Log::Info("LevelManager: LevelComplete {}", level);
  _signalBus->Fire(GameSignals::LevelCompleteSignal{level});
  if (_analyticsManager) _analyticsManager->LevelComplete(level, 0);
}

void LevelManagerSmall::LevelFail() {
  if (std::exchange(_levelCompleted, true)) return;
  // Read once, so analytics and the signal carry the same level even if the stored one changes in
  // between.
  const int level = _storageManager->CurrentLevel();
  Log::Info("LevelManager: LevelFail {}", level);
  if (_analyticsManager) _analyticsManager->LevelFail(level, 0);
  _signalBus->Fire(GameSignals::LevelFailSignal{level});
}

}  // namespace Piecemeal::Project::Scripts::CommonManagers
