/*
 * Reports level starts and completions to the signal bus, the log and, where present, analytics. A
 * stored transition flag links one scene to the next: completing a level sets it, and the next
 * manager to start sees it, announces the new level and clears it. A scene entered with the flag
 * clear announces nothing by itself.
 */
#include "arcade_idle/world/level/level_manager.h"

#include "engine/core/fields/type.h"
#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"
#include "shell/flow/analytics_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/game_signals.h"
#include "shell/flow/storage_manager.h"

namespace Piecemeal::ArcadeIdle::Global {

using Zuvel::GameSignals;

void LevelManager::Describe(Type<LevelManager>& type) {
  type.Inject(&LevelManager::_gameManager)
      .InjectOptional(&LevelManager::_analyticsManager)
      .Inject(&LevelManager::_signalBus)
      .Inject(&LevelManager::_storageManager)
      .Operation("LevelStart", &LevelManager::LevelStart)
      .Operation("LevelComplete", &LevelManager::LevelComplete);
}

void LevelManager::Start() {
  if (!_gameManager->AnalyticsInitialized()) {
    if (_analyticsManager) {
      _analyticsManager->Initialize();
    } else {
      Log::Info("AnalyticsManager is null");
    }
    // Set even when there is no analytics manager, so later scenes do not try again while the flag
    // holds.
    _gameManager->SetAnalyticsInitialized(true);
  }
  if (_storageManager->InLevelTransition()) LevelStart();
}

void LevelManager::Update() {
  _sessionTime += Time::Delta();
  _levelTime += Time::Delta();
}

void LevelManager::LevelStart() {
  // `std::exchange` returns the old value, so repeated calls on this component do nothing after
  // the first.
  if (std::exchange(_levelStarted, true)) return;
  const int level = _storageManager->CurrentLevel();
  Log::Info("LevelManager: LevelStart {}", level);
  _storageManager->SetInLevelTransition(false);
  _signalBus->Fire(GameSignals::LevelStartSignal{level});
  if (_analyticsManager) _analyticsManager->LevelStarted(level);
}

void LevelManager::LevelComplete() {
  if (std::exchange(_levelCompleted, true)) return;
  const int level = _storageManager->CurrentLevel();
  Log::Info("LevelManager: LevelComplete {}", level);
  _signalBus->Fire(GameSignals::LevelCompleteSignal{level});
  if (_analyticsManager) _analyticsManager->LevelComplete(level, 0);
  // Storage changes last, so that signal handlers reading it still find the completed level.
  // Finishing level 4 reports 4 and then stores 5.
  _storageManager->SetInLevelTransition(true);
  // Adding in floating point avoids integer overflow at the highest level number.
  _storageManager->SetCurrentLevel(ToInt(level + 1.0));
}

}  // namespace Piecemeal::ArcadeIdle::Global
