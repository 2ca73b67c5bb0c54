/*
 * Raises the bonus camera's priority to 10,000 when the end of the track is reached. It listens
 * only while enabled, and nothing here lowers the priority again.
 */
#include "runner/flow/camera_runner_controller.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/fields/type.h"
#include "engine/inject/signal_bus.h"
#include "runner/flow/runner_signals.h"

namespace Piecemeal::Marvesk::Runner {

using Zuvel::Runner::RunnerSignals;

void CameraRunnerController::Describe(Type<CameraRunnerController>& type) {
  type.Base<CameraFlyTo>()
      .Required("bonusCamera", &CameraRunnerController::bonusCamera)
      .Inject(&CameraRunnerController::_signalBus);
}

void CameraRunnerController::OnEnabled() {
  constexpr int kBonusPriority = 10'000;
  _signalBus->Subscribe<RunnerSignals::BonusReachedSignal>(
      WhileEnabled(), [this] { bonusCamera->priority = kBonusPriority; });
}

}  // namespace Piecemeal::Marvesk::Runner
