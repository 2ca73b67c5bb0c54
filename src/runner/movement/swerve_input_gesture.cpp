/*
 * Takes its drag from finger updates rather than by polling the pointer, and passes over fingers
 * that touch the interface. Each update overwrites _moveFactor, and Tick zeroes it, so a drag
 * lasts no longer than until the next Tick.
 */
#include "runner/movement/swerve_input_gesture.h"

#include "engine/core/fields/type.h"
#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"

namespace Piecemeal::Runner::Input {

void SwerveInputGesture::Describe(Type<SwerveInputGesture>& type) {
  type.Inject(&SwerveInputGesture::Construct);
}

void SwerveInputGesture::Initialize() {
  Piecemeal::Input::OnFingerUpdate().Add(_lifetime, [this](const Finger& finger) { HandleInput(finger); });
}

void SwerveInputGesture::HandleInput(const Finger& finger) {
  if (!finger.isDown) {
    _moveFactor = {0, 0};
  } else if (finger.startedOverUi) {
    Log::Info("StartedOverGui");
  } else if (finger.IsOverUi()) {
    Log::Info("IsOverGui");
  } else {
    // Stored with its sign turned, since MoveFactor() negates it again. The two interface branches
    // above leave the value alone, so a drag already written by another finger stands.
    _moveFactor = -finger.ScaledMotion();
  }
}

void SwerveInputMovementGesture::Describe(Type<SwerveInputMovementGesture>& type) {
  type.Base<SidewaysMover>().Inject(&SwerveInputMovementGesture::_swerveInput);
}

Vector2 SwerveInputMovementGesture::MoveFactor() const { return _swerveInput->MoveFactor(); }

}  // namespace Piecemeal::Runner::Input
