/*
 * Reacts to a lost level in one of two ways. With instantRestart set, it fires the reload signal
 * at once; otherwise it waits showAfter seconds, opens the panel and leaves that same signal to
 * the retry button.
 */
#include "shell/screens/lose_ui.h"

#include <fmt/core.h>

#include "engine/tween/transform_tweens.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Zuvel {
namespace {

constexpr float kPanelOpenSeconds = 0.25f;

}  // namespace

void LoseUI::Describe(Type<LoseUI>& type) {
  type.Required("losePnl", &LoseUI::losePnl)
      .Required("view", &LoseUI::view)
      .Required("levelCompleteText", &LoseUI::levelCompleteText)
      .Required("loadNextButton", &LoseUI::loadNextButton)
      .Field("instantRestart", &LoseUI::instantRestart)
      .Field("showAfter", &LoseUI::showAfter)
      .Inject(&LoseUI::_signalBus)
      .Inject(&LoseUI::_gameSettings)
      .Inject(&LoseUI::_generalSettings)
      .Inject(&LoseUI::_storageManager)
      .Operation("ShowView", &LoseUI::ShowView);
}

void LoseUI::Validate() {
  // Only empty references are searched for, so ones set by hand stay. Inactive objects count,
  // since the button may be inactive until the panel has grown.
  if (!view) view = object().GetComponentInChildren<View>(Inactive::Include);
  if (!loadNextButton) loadNextButton = object().GetComponentInChildren<Button>(Inactive::Include);
}

void LoseUI::OnEnabled() {
  loadNextButton->onClick.Add(WhileEnabled(), [this] { LoseButtonClick(); });
  _signalBus->Subscribe<GameSignals::LevelFailSignal>(WhileEnabled(), [this] { ShowViewAfter(); });
}

void LoseUI::ShowViewAfter() {
  if (instantRestart) return LoseButtonClick();
  // The call goes by name, so this string must match the operation registered in Describe.
  CallLater("ShowView", showAfter);
}

void LoseUI::ShowView() {
  // Several delayed calls can be pending at once; the first opens the screen and the rest stop
  // here, so the growth does not start over.
  if (view->IsShown()) return;
  levelCompleteText->SetText(fmt::format("LEVEL {} FAIL", _storageManager->CurrentLevel()));
  losePnl->SetLocalScale(kZero);
  Tweens::Scale(losePnl, kOne, kPanelOpenSeconds).SetEase(Ease::InCircular).OnComplete(this, [this] {
    loadNextButton->object().SetActive(true);
  });
  view->Show();
}

void LoseUI::LoseButtonClick() { _signalBus->Fire<GameSignals::LevelLoadSameSignal>(); }

}  // namespace Piecemeal::Zuvel
