#include "arcade_idle/player/movement/player_mover.h"

#include "arcade_idle/player/sensors/player_tile_sensor.h"
#include "arcade_idle/world/stats/stat.h"
#include "engine/core/fields/type.h"
#include "engine/inject/signal_bus.h"
#include "utils/time/time_manager.h"

namespace Piecemeal::ArcadeIdle::Player {

using Signals::PlayerSignals;

void PlayerMover::Describe(Type<PlayerMover>& type) {
  type.Required("motor", &PlayerMover::motor)
      .Required("tileSensor", &PlayerMover::tileSensor)
      .Field("turnSpeed", &PlayerMover::turnSpeed)
      .Required("speedStat", &PlayerMover::speedStat)
      .Field("gravity", &PlayerMover::gravity)
      .Inject(&PlayerMover::_signalBus)
      .Operation("SetFriction", &PlayerMover::SetFriction);
}

void PlayerMover::OnWake() {
  motor->SetController(this);
  SetSpeedToStat(speedStat);
}

void PlayerMover::OnEnabled() {
  // The stats' holder may have woken after this did, and reset the stat with nobody listening.
  SetSpeedToStat(speedStat);
  _signalBus->Subscribe<PlayerSignals::PlayerInputSignal>(
      WhileEnabled(), [this](const PlayerSignals::PlayerInputSignal& signal) { UpdateMoveDir(signal); });
  speedStat->OnUpdate.Add(WhileEnabled(), [this] { SetSpeedToStat(speedStat); });
}

void PlayerMover::SetSpeedToStat(Ref<Stats::Stat> stat) { _currentMoveSpeed = stat->CurrentValue(); }

void PlayerMover::OnRotationUpdate(Quaternion& rotation, float deltaTime) {
  if (!IsPlayerMoving()) return;
  // The turn is tuned to the step at full speed, and compounds over the shorter steps of slow motion.
  const float step = Tessavine::Utils::TimeManager::Instance().fixedTimeStep;
  rotation = Slerp(rotation, LookRotation(_moveDir), Time::Compounded(turnSpeed * step, deltaTime, step));
}

void PlayerMover::OnVelocityUpdate(Vector3& velocity, float /*deltaTime*/) {
  // Slow motion shrinks the step; by the step it had at full speed the walk slows only with the game's clock.
  const float step = Tessavine::Utils::TimeManager::Instance().fixedTimeStep;
  const float speed = tileSensor->HasIncomingTile() ? _currentMoveSpeed - _frictionSpeed : 0;
  velocity = (_moveDir * speed + gravity) * step;
}

}  // namespace Piecemeal::ArcadeIdle::Player
