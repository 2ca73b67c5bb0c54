#pragma once

namespace Piecemeal::Zuvel::Runner {

/// The signals of a runner level.
struct RunnerSignals {
  /// Steering may start, or start again.
  struct StartRunSignal {};
  /// The character has crossed the end of the track.
  struct BonusReachedSignal {};
  /// The character has reached the end of the bonus zone.
  struct BonusCompleteSignal {};
  /// Steering must stop.
  struct StopRunSignal {};
};

}  // namespace Piecemeal::Zuvel::Runner
