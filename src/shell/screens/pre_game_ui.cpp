#include "shell/screens/pre_game_ui.h"

#include "engine/core/log.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Zuvel {

void PreGameUI::Describe(Type<PreGameUI>& type) {
  type.Required("view", &PreGameUI::view)
      .Field("levelText", &PreGameUI::levelText)
      .Required("startButton", &PreGameUI::startButton)
      .Inject(&PreGameUI::_signalBus)
      .Inject(&PreGameUI::_storageManager);
}

void PreGameUI::OnEnabled() {
  SetPreGameUI();
  startButton->onClick.Add(WhileEnabled(), [this] { StartGame(); });
  _signalBus->Subscribe<GameSignals::LevelLoadSignal>(WhileEnabled(), [this] { SetPreGameUI(); });
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(WhileEnabled(), [this] { Debug_StartGame(); });
}

void PreGameUI::Start() {
  // A level that starts by itself may have done so already, and nothing would hide the screen again.
  if (!_levelStarted) view->Show();
}

void PreGameUI::SetPreGameUI() {
  if (!levelText) return Log::Info("levelText is null");
  levelText->SetText(fmt::format("LEVEL {}", _storageManager->CurrentLevel()));
}

void PreGameUI::StartGame() {
  if (_levelStarted) return;
  _signalBus->Fire<GameSignals::LevelStartSignal>();
  view->Hide();
}

void PreGameUI::Debug_StartGame() {
  if (!std::exchange(_levelStarted, true)) view->Hide();
}

}  // namespace Piecemeal::Zuvel
