#pragma once

#include <memory>

#include "arcade_idle/player/i_player_mover.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::Project::Scripts::CommonManagers {
class LevelManagerSmall;
}

namespace Piecemeal::Zuvel::Runner {
class SwerveInput;
}

namespace Piecemeal::Marvesk::Runner {

/// Runs the character along the world's forward axis, from the level's start to the bonus zone or a result.
class SimplePlayerMover : public Component, public ArcadeIdle::Player::IPlayerMover {
 public:
  static void Describe(Type<SimplePlayerMover>& type);

  float moveSpeed = 20;           ///< Units per second.
  bool stopWithoutTouch = false;  ///< Has an effect only inside an editor.

  void StartRun() { _moveForward = true; }
  void StopRun() { _moveForward = false; }
  void BonusReached();
  void MultiplySpeed(float multiplication) { moveSpeed *= multiplication; }

  /// z is 1 when it moved this frame; x is the sign of the drag.
  Vector3 GetMoveDirection() const override;
  bool IsPlayerMoving() const override { return _moveForward; }
  bool HasPlayerStopped() const;

 private:
  void OnEnabled() override;
  void Update() override;

  bool _moveForward = false;
  std::shared_ptr<SignalBus> _signalBus;
  std::shared_ptr<Zuvel::Runner::SwerveInput> _swerveInput;
  Ref<Project::Scripts::CommonManagers::LevelManagerSmall> _levelManager;
  Vector3 _forwardMoveVector = kZero;
  bool _bonusReached = false;
};

}  // namespace Piecemeal::Marvesk::Runner
