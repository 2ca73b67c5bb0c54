/*
 * Turns the pointer's position into a drag per frame, measured on a reference screen so that the
 * same share of any screen counts the same. Initialize opens the input and ties it to the run's
 * start and stop signals until Dispose ends the lifetime. Tick then stores the drag in
 * _moveFactor, and SwerveInputMovement hands it to the sideways mover, which asks for it in its
 * own Update.
 */
#include "runner/movement/swerve_input.h"

#include <cmath>

#include "engine/core/fields/type.h"
#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "engine/inject/signal_bus.h"
#include "engine/input/input.h"
#include "runner/flow/runner_signals.h"

namespace Piecemeal::Zuvel::Runner {
namespace {

// Read anew each time, because a window can be resized in the middle of a level.
Vector2 ScreenPixelDensity() {
  // A window of 540 x 960 gives a density of 0.5 on both axes, so 10 of its pixels count as 20.
  const Vector2 referenceSize{1080, 1920};
  return Vector2(Screen::Current().size) / referenceSize;
}

}  // namespace

void SwerveInput::Describe(Type<SwerveInput>& type) { type.Inject(&SwerveInput::Construct); }

void SwerveInput::Construct(std::shared_ptr<SignalBus> signalBus) {
  _signalBus = std::move(signalBus);
  const Screen& screen = Screen::Current();
  const Vector2 density = ScreenPixelDensity();
  Log::Info("Screen {} x {}, dpi {}with densityX {} and densityY {}", screen.size.x, screen.size.y,
            ToText(screen.dotsPerInch), ToText(density.x), ToText(density.y));
}

void SwerveInput::Initialize() {
  StartTakingInput();
  // A finger that has been down since the last scene has no press of its own to start from.
  _previousTouchPosition = Input::PointerPosition();
  _signalBus->Subscribe<RunnerSignals::StartRunSignal>(_lifetime, [this] { StartTakingInput(); });
  _signalBus->Subscribe<RunnerSignals::StopRunSignal>(_lifetime, [this] { StopTakingInput(); });
}

void SwerveInput::Tick() {
  if (!_canTakeInput) return;
  const Vector2 position = Input::PointerPosition();
  // The press is tested before the hold and only sets the starting point. Without that, the first
  // held frame would measure the jump from where the last drag ended.
  if (Input::PointerWentDown()) {
    slideStartEvent.Fire();
    _previousTouchPosition = position;
  } else if (Input::PointerHeld()) {
    // The exchange stores the new position and yields the old one, so this is old minus new: a
    // move from x 100 to 110 at density 1 gives -10, which MoveFactor() turns back into 10.
    const Vector2 motion =
        (std::exchange(_previousTouchPosition, position) - position) / ScreenPixelDensity();
    // Each axis is judged by itself, and a motion equal to the tolerance counts as none.
    const auto counted = [this](float length) { return std::abs(length) > slideTolerance ? length : 0; };
    _moveFactor = {counted(motion.x), counted(motion.y)};
  } else if (Input::PointerWentUp()) {
    slideEndEvent.Fire();
    _moveFactor = {0, 0};
  }
}

void SwerveInputMovement::Describe(Type<SwerveInputMovement>& type) {
  type.Base<SidewaysMover>().Inject(&SwerveInputMovement::_swerveInput);
}

Vector2 SwerveInputMovement::MoveFactor() const { return _swerveInput->MoveFactor(); }

}  // namespace Piecemeal::Zuvel::Runner
