#pragma once

#include <memory>

#include "arcade_idle/player/i_player_mover.h"
#include "arcade_idle/player/player_signals.h"
#include "engine/physics/character_motor.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::ArcadeIdle::Stats {
class Stat;
}

namespace Piecemeal::ArcadeIdle::Player {

class PlayerTileSensor;

/// Turns the character towards the joystick and walks it there, for as long as a tile lies ahead.
/// Speeds and gravity are multiplied by the physics step at full speed, so a stat of 300 walks 6 units a
/// second of game time, in slow motion too.
class PlayerMover : public Component, public MotorController, public IPlayerMover {
 public:
  static void Describe(Type<PlayerMover>& type);

  Ref<CharacterMotor> motor;
  Ref<PlayerTileSensor> tileSensor;
  float turnSpeed = 10;  ///< Times the full-speed physics step, the share of the turn left that a step makes.
  Ref<Stats::Stat> speedStat;
  Vector3 gravity = kZero;

  const Vector3& MoveDir() const { return _moveDir; }
  void UpdateMoveDir(const Signals::PlayerSignals::PlayerInputSignal& signal) {
    _moveDir = signal.moveDirection;
  }
  void SetSpeedToStat(Ref<Stats::Stat> stat);
  float FrictionSpeed() const { return _frictionSpeed; }
  void SetFriction(float frictionSpeed) { _frictionSpeed = frictionSpeed; }

  Vector3 GetMoveDirection() const override { return _moveDir; }
  bool IsPlayerMoving() const override { return !NearlyEqual(_moveDir, kZero); }

  void OnRotationUpdate(Quaternion& rotation, float deltaTime) override;
  void OnVelocityUpdate(Vector3& velocity, float deltaTime) override;

 private:
  void OnWake() override;
  void OnEnabled() override;

  std::shared_ptr<SignalBus> _signalBus;
  Vector3 _moveDir = kZero;
  float _currentMoveSpeed = 0;
  float _frictionSpeed = 0;
};

}  // namespace Piecemeal::ArcadeIdle::Player
