/*
 * Turns the satisfied events of a station into one delayed signal on the bus. It listens only
 * while enabled, and each event starts the wait again.
 */
#include "arcade_idle/world/props/trigger_satisfy_path_update.h"

#include "arcade_idle/exchange/stations/trigger_base.h"
#include "arcade_idle/world/props/global_signals.h"
#include "engine/core/fields/type.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/timers.h"

namespace Piecemeal::Pombrey::Global {

void TriggerSatisfyPathUpdate::Describe(Type<TriggerSatisfyPathUpdate>& type) {
  using Self = TriggerSatisfyPathUpdate;
  type.Inject(&Self::_signalBus).Required("trigger", &Self::trigger).Field("delay", &Self::delay);
}

void TriggerSatisfyPathUpdate::OnEnabled() {
  trigger->onTriggerSatisfied.Add(WhileEnabled(), [this] { RestartDelay(); });
}

void TriggerSatisfyPathUpdate::RestartDelay() {
  // Drops the wait in progress first. With a delay of 0.5, events at 0 and 0.3 seconds give a
  // single signal at 0.8.
  _delayDisposable.Dispose();
  _delayDisposable =
      Timers::After(this, delay, [this] { _signalBus->Fire<GlobalSignals::PathUpdateSignal>(); });
}

}  // namespace Piecemeal::Pombrey::Global
