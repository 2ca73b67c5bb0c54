#pragma once

#include <memory>

#include "engine/inject/service_hooks.h"
#include "engine/input/input.h"
#include "runner/movement/sideways_mover.h"

namespace Piecemeal::Runner::Input {

/// Reads the drag of fingers that are not on the interface; of several, the last one wins.
class SwerveInputGesture : public ServiceHooks {
 public:
  static void Describe(Type<SwerveInputGesture>& type);

  void Construct(std::shared_ptr<SignalBus> signalBus) { _signalBus = std::move(signalBus); }
  /// This frame's drag to the right and upwards, in the pixels of a screen of 1080 × 1920.
  Vector2 MoveFactor() const { return -_moveFactor; }
  void HandleInput(const Finger& finger);

  void Initialize() override;
  void Tick() override { _moveFactor = {0, 0}; }
  void Dispose() override { _lifetime.End(); }

 private:
  Vector2 _moveFactor{0, 0};
  std::shared_ptr<SignalBus> _signalBus;
  Lifetime _lifetime;
};

/// Steers by the `SwerveInputGesture`.
class SwerveInputMovementGesture : public Zuvel::Runner::SidewaysMover {
 public:
  static void Describe(Type<SwerveInputMovementGesture>& type);

 private:
  Vector2 MoveFactor() const override;

  std::shared_ptr<SwerveInputGesture> _swerveInput;
};

}  // namespace Piecemeal::Runner::Input
