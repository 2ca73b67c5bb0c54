#include "runner/movement/sideways_mover.h"

#include "engine/core/time.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "runner/flow/runner_signals.h"
#include "shell/helpers/transform_utils.h"

namespace Piecemeal::Zuvel::Runner {

void SidewaysMover::Describe(Type<SidewaysMover>& type) {
  type.Required("target", &SidewaysMover::target)
      .Field("deltaMoveMax", &SidewaysMover::deltaMoveMax)
      .Field("moveMax", &SidewaysMover::moveMax)
      .Field("canMoveFromStart", &SidewaysMover::canMoveFromStart)
      .Inject(&SidewaysMover::_signalBus);
}

void SidewaysMover::OnEnabled() {
  _signalBus->Subscribe<RunnerSignals::StartRunSignal>(WhileEnabled(), [this] { StartMove(); });
  _signalBus->Subscribe<RunnerSignals::BonusReachedSignal>(WhileEnabled(), [this] { StopMove(); });
  _signalBus->Subscribe<RunnerSignals::StopRunSignal>(WhileEnabled(), [this] { StopMove(); });
}

void SidewaysMover::Start() {
  if (canMoveFromStart) StartMove();
}

void SidewaysMover::Update() {
  if (!_canMove) return;
  // The finger moves in real time: a longer frame brings more of the drag, and lets more of it count. Its
  // rate then steers for the game time that passed, which the time scale shortens, as does a frame too long
  // for the game's clock.
  const float frames = Time::Delta(Clock::Real) / Time::kTunedFrame;
  const float limit = deltaMoveMax * frames;
  const float step = frames > 0 ? Clamp(MoveFactor().x, -limit, limit) / frames * Time::Delta() : 0;
  const float x = transform().LocalPosition().x;
  _sideMove = Clamp(step, -moveMax - x, moveMax - x);
  target->Translate(kRight * _sideMove);

  const Vector3 position = transform().LocalPosition();
  transform().SetLocalPosition(TransformUtils::WithX(position, Clamp(position.x, -moveMax, moveMax)));
}

}  // namespace Piecemeal::Zuvel::Runner
