#pragma once

#include <memory>

#include "arcade_idle/exchange/stations/trigger_base.h"
#include "engine/core/fields/type.h"
#include "engine/inject/signal_bus.h"
#include "runner/flow/runner_signals.h"

namespace Piecemeal::Runner::Trigger {

/// A line across the track that fires a signal. It does so at every enter call, so it needs its move gate
/// off to fire once.
template <class Signal>
class SignalTrigger : public ArcadeIdle::Trigger::TriggerBase {
 public:
  static void Describe(Type<SignalTrigger>& type) {
    type.template Base<TriggerBase>().Inject(&SignalTrigger::_signalBus);
  }

  void OnPlayerEnter(Ref<ArcadeIdle::Player::PlayerStorage> playerStorage) override {
    TriggerBase::OnPlayerEnter(playerStorage);
    _signalBus->Fire<Signal>();
  }

 private:
  std::shared_ptr<SignalBus> _signalBus;
};

/// The end of the track.
class LevelEndTrigger : public SignalTrigger<Zuvel::Runner::RunnerSignals::BonusReachedSignal> {};

/// The end of the bonus zone.
class BonusCompleteTrigger : public SignalTrigger<Zuvel::Runner::RunnerSignals::BonusCompleteSignal> {};

}  // namespace Piecemeal::Runner::Trigger
