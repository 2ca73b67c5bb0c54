/*
 * Moves its object forward each frame while a run is on, and tells other code whether and where
 * the player is moving. Signals from the bus start and stop the run by way of _moveForward, and
 * Update turns that flag into a step. GetMoveDirection joins the last step with the sign of the
 * drag from the swerve input.
 */
#include "runner/movement/simple_player_mover.h"

#include "engine/inject/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "runner/flow/level_manager_small.h"
#include "runner/flow/runner_signals.h"
#include "runner/movement/swerve_input.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Marvesk::Runner {

using Zuvel::GameSignals;
using Zuvel::Runner::RunnerSignals;

void SimplePlayerMover::Describe(Type<SimplePlayerMover>& type) {
  type.Field("moveSpeed", &SimplePlayerMover::moveSpeed)
      .Field("stopWithoutTouch", &SimplePlayerMover::stopWithoutTouch)
      .Inject(&SimplePlayerMover::_signalBus)
      .Inject(&SimplePlayerMover::_swerveInput)
      .Inject(&SimplePlayerMover::_levelManager);
}

void SimplePlayerMover::OnEnabled() {
  _signalBus->Subscribe<GameSignals::LevelStartSignal>(WhileEnabled(), [this] { StartRun(); });
  _signalBus->Subscribe<RunnerSignals::BonusReachedSignal>(WhileEnabled(), [this] { BonusReached(); });
  _signalBus->Subscribe<GameSignals::LevelCompleteSignal>(WhileEnabled(), [this] { StopRun(); });
  _signalBus->Subscribe<GameSignals::LevelFailSignal>(WhileEnabled(), [this] { StopRun(); });
}

void SimplePlayerMover::Update() {
  // Reset to zero when the run is off, because GetMoveDirection reads this vector to tell whether
  // there was a forward step.
  _forwardMoveVector = _moveForward ? kForward * moveSpeed * Time::Delta() : kZero;
  if (_moveForward) transform().SetPosition(transform().Position() + _forwardMoveVector);
}

void SimplePlayerMover::BonusReached() {
  StopRun();
  // Nothing in this class clears the flag, so from here on HasPlayerStopped answers false.
  _bonusReached = true;
}

Vector3 SimplePlayerMover::GetMoveDirection() const {
  // The sum is not normalised: running while dragging to the right gives (1, 0, 1).
  return (SquaredLength(_forwardMoveVector) > 0 ? kForward : kZero) +
         kRight * glm::sign(_swerveInput->MoveFactor().x);
}

bool SimplePlayerMover::HasPlayerStopped() const {
  return !_bonusReached && stopWithoutTouch && _levelManager->IsInEditorGameView();
}

}  // namespace Piecemeal::Marvesk::Runner
