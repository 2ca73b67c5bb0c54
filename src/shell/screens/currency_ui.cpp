/*
 * Shows and hides the currency counter as level signals arrive. The counter is up from the moment
 * the component is enabled, goes away at a level's start and comes back when the level is won,
 * lost or loaded.
 */
#include "shell/screens/currency_ui.h"

#include "engine/graphics/camera.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Zuvel {

void CurrencyUI::Describe(Type<CurrencyUI>& type) {
  type.Required("currencyText", &CurrencyUI::currencyText)
      .Required("currencyView", &CurrencyUI::currencyView)
      .Field("currencyPrefab", &CurrencyUI::currencyPrefab)
      .Field("finalCurrencyTransform", &CurrencyUI::finalCurrencyTransform)
      .Inject(&CurrencyUI::_signalBus)
      .Inject(&CurrencyUI::_gameSettings)
      .Inject(&CurrencyUI::_storageManager)
      .Inject(&CurrencyUI::_utils);
}

void CurrencyUI::OnWake() { _camera = Camera::Main(); }

void CurrencyUI::OnEnabled() {
  currencyView->ShowInstantly();
  // WhileEnabled ties each subscription to the enabled state, so enabling again does not leave two
  // handlers for one signal.
  _signalBus->Subscribe<GameSignals::CurrencyUpdateSignal>(WhileEnabled(), [this] { UpdateCurrency(); });
  _signalBus->Subscribe<GameSignals::LevelLoadSignal>(WhileEnabled(), [this] { UpdateCurrencyInstant(); });
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(WhileEnabled(), [this] { HideCurrency(); });
  _signalBus->Subscribe<GameSignals::LevelCompleteSignal>(WhileEnabled(), [this] { ShowCurrency(); });
  _signalBus->Subscribe<GameSignals::LevelFailSignal>(WhileEnabled(), [this] { ShowCurrency(); });
}

void CurrencyUI::SetCurrency(int currency) {
  _currency = currency;
  // The label holds the shortened text; the exact number stays in _currency for Currency().
  currencyText->SetText(_utils->MakeKmb(currency));
}

}  // namespace Piecemeal::Zuvel
