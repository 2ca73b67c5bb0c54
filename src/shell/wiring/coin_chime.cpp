#include "shell/wiring/coin_chime.h"

#include "engine/ui/ui.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Zuvel {

void CoinChime::Describe(Type<CoinChime>& type) {
  type.Required("sound", &CoinChime::sound)
      .Field("shortestGap", &CoinChime::shortestGap)
      .Inject(&CoinChime::_signalBus);
}

void CoinChime::OnEnabled() {
  _signalBus->Subscribe<GameSignals::CurrencyUpdateSignal>(WhileEnabled(), [this] { Ring(); });
}

void CoinChime::Ring() {
  if (Time::Now() < _quietUntil) return;
  _quietUntil = Time::Now() + shortestGap;
  UiSounds::Play(sound);
}

}  // namespace Piecemeal::Zuvel
