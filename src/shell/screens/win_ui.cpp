#include "shell/screens/win_ui.h"

#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Zuvel {

void WinUI::Describe(Type<WinUI>& type) {
  type.Field("victoryPnlOpenDuration", &WinUI::victoryPnlOpenDuration)
      .Required("view", &WinUI::view)
      .Field("levelCompleteText", &WinUI::levelCompleteText)
      .Required("levelText", &WinUI::levelText)
      .Required("winButton", &WinUI::winButton)
      .Required("victoryPnl", &WinUI::victoryPnl)
      .Field("showAfter", &WinUI::showAfter)
      .Field("onShow", &WinUI::onShow)
      .Inject(&WinUI::_signalBus)
      .Inject(&WinUI::_gameSettings)
      .Inject(&WinUI::_storageManager)
      .Operation("ShowView", &WinUI::ShowView);
}

void WinUI::Validate() {
  if (!view) view = object().GetComponentInChildren<View>(Inactive::Include);
  if (!winButton) winButton = object().GetComponentInChildren<Button>(Inactive::Include);
}

void WinUI::OnEnabled() {
  winButton->onClick.Add(WhileEnabled(), [this] { WinButtonClick(); });
  _signalBus->Subscribe<GameSignals::LevelCompleteSignal>(WhileEnabled(), [this] { OnLevelComplete(); });
}

void WinUI::Start() { _finalScoreUI = object().GetComponentInChildren<IFinalScoreUI>(Inactive::Include); }

void WinUI::OnDestroyed() { Tweens::KillAll(); }

void WinUI::ShowView() {
  onShow.Fire();
  levelText->SetText(fmt::format("LEVEL {} COMPLETE", _storageManager->CurrentLevel()));
  Tweens::Kill(victoryPnl);
  victoryPnl->SetLocalScale(kZero);
  view->Show();
  _finalScoreUI->Prepare(0, _storageManager->CurrentScore());
  _finalScoreUI->Show({});
  Tweens::Scale(victoryPnl, kOne, victoryPnlOpenDuration).SetEase(Ease::InCircular);
}

void WinUI::WinButtonClick() {
  _signalBus->Fire<GameSignals::LevelLoadNextSignal>();
  Log::Info("LevelLoadNextSignal");
}

}  // namespace Piecemeal::Zuvel
