#include "runner/movement/sideways_mover.h"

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
  const float step = Clamp(MoveFactor().x, -deltaMoveMax, deltaMoveMax) * Time::Delta();
  const float x = transform().LocalPosition().x;
  _sideMove = Clamp(step, -moveMax - x, moveMax - x);
  target->Translate(kRight * _sideMove);

  const Vector3 position = transform().LocalPosition();
  transform().SetLocalPosition(TransformUtils::WithX(position, Clamp(position.x, -moveMax, moveMax)));
}

}  // namespace Piecemeal::Zuvel::Runner
