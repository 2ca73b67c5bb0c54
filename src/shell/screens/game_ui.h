/*
 * Declares the in-level screen, whose handlers pass signal data straight to the widgets. The score
 * is the exception: it is kept here as well as shown, and is changed through SetScore, apart from
 * the progress signal.
 */
#pragma once

#include <memory>

#include "engine/inject/signal_bus.h"
#include "engine/ui/controls/progress_indicator.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "shell/flow/game_signals.h"
#include "shell/flow/storage_manager.h"
#include "shell/screens/ui_utils.h"

namespace Piecemeal::Zuvel {

/// The in-level screen, shown from the level's start until it is won; a loss leaves it shown.
class GameUI : public Component {
 public:
  static void Describe(Type<GameUI>& type);

  Ref<Text> currentLevel;
  Ref<Text> nextLevel;
  Ref<Text> scoreText;
  Ref<ProgressIndicator> progressor;
  Ref<View> gameView;

  void ShowUI();
  void HideUI() { gameView->Hide(); }
  // The value goes to the bar as it comes, with no clamping or scaling here.
  void StatusUpdate(const GameSignals::ProgressUpdateSignal& signal) {
    progressor->SetProgress(signal.progress);
  }

  int Score() const { return _score; }
  void SetScore(int score);

 private:
  void OnEnabled() override;

  std::shared_ptr<StorageManager> _storageManager;
  std::shared_ptr<SignalBus> _signalBus;
  Ref<UIUtils> _utils;
  int _score = 0;
};

}  // namespace Piecemeal::Zuvel
