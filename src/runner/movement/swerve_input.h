#pragma once

#include <memory>

#include "engine/inject/service_hooks.h"
#include "runner/movement/sideways_mover.h"

namespace Piecemeal::Zuvel::Runner {

/// Reads the primary pointer's drag, whether or not it is over the interface.
class SwerveInput : public ServiceHooks {
 public:
  static void Describe(Type<SwerveInput>& type);

  float slideTolerance = 0;  ///< Motion along an axis counts only above this.
  Event<> slideStartEvent;
  Event<> slideEndEvent;

  void Construct(std::shared_ptr<SignalBus> signalBus);
  /// This frame's drag to the right and upwards, in the pixels of a screen of 1080 × 1920.
  Vector2 MoveFactor() const { return -_moveFactor; }
  void StartTakingInput() { _canTakeInput = true; }
  void StopTakingInput() { _canTakeInput = false; }

  void Initialize() override;
  void Tick() override;
  void Dispose() override { _lifetime.End(); }

 private:
  Vector2 _moveFactor{0, 0};
  std::shared_ptr<SignalBus> _signalBus;
  bool _canTakeInput = false;
  Vector2 _previousTouchPosition{0, 0};
  Lifetime _lifetime;
};

/// Steers by the `SwerveInput`.
class SwerveInputMovement : public SidewaysMover {
 public:
  static void Describe(Type<SwerveInputMovement>& type);

 private:
  Vector2 MoveFactor() const override;

  std::shared_ptr<SwerveInput> _swerveInput;
};

}  // namespace Piecemeal::Zuvel::Runner
