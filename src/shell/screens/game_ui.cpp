/*
 * Feeds the in-level screen from signals: a level's start fills in the labels and shows it,
 * progress moves the bar, and completion hides it. The subscriptions last as long as the component
 * is enabled.
 */
#include "shell/screens/game_ui.h"

#include <cstdint>
#include <string>

namespace Piecemeal::Zuvel {

void GameUI::Describe(Type<GameUI>& type) {
  type.Required("currentLevel", &GameUI::currentLevel)
      .Required("nextLevel", &GameUI::nextLevel)
      .Required("scoreText", &GameUI::scoreText)
      .Required("progressor", &GameUI::progressor)
      .Required("gameView", &GameUI::gameView)
      .Inject(&GameUI::_storageManager)
      .Inject(&GameUI::_signalBus)
      .Inject(&GameUI::_utils);
}

void GameUI::OnEnabled() {
  _signalBus->Subscribe<GameSignals::ProgressUpdateSignal>(
      WhileEnabled(), [this](const GameSignals::ProgressUpdateSignal& signal) { StatusUpdate(signal); });
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(WhileEnabled(), [this] { ShowUI(); });
  _signalBus->Subscribe<GameSignals::LevelCompleteSignal>(WhileEnabled(), [this] { HideUI(); });
}

void GameUI::ShowUI() {
  const int64_t level = _storageManager->CurrentLevel();
  // The bar is emptied and the labels set before the view shows, so the last level's values are
  // not seen. At level 7 the labels read 7 and 8.
  progressor->SetProgress(0);
  currentLevel->SetText(std::to_string(level));
  nextLevel->SetText(std::to_string(level + 1));
  gameView->Show();
}

void GameUI::SetScore(int score) {
  _score = score;
  scoreText->SetText(ToText(score));
}

}  // namespace Piecemeal::Zuvel
