/*
 * Fires the start-run signal at the first pointer press and then stays idle.
 */
#include "runner/flow/debug_start_run.h"

#include "engine/core/fields/type.h"
#include "engine/inject/signal_bus.h"
#include "engine/input/input.h"
#include "runner/flow/runner_signals.h"

namespace Piecemeal::Zuvel::Runner {

void Debug_StartRun::Describe(Type<Debug_StartRun>& type) { type.Inject(&Debug_StartRun::_signalBus); }

void Debug_StartRun::Update() {
  if (_started || !Input::PointerWentDown()) return;
  // Set before firing, so nothing the signal sets off can fire it again from here.
  _started = true;
  _signalBus->Fire<RunnerSignals::StartRunSignal>();
}

}  // namespace Piecemeal::Zuvel::Runner
