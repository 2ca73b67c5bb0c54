#pragma once

namespace Piecemeal::Zuvel {

/// The signals of a level's flow. A listener that needs the level number asks `StorageManager`, since
/// some firers leave `level` at 0.
struct GameSignals {
  /// A runner level is set up and waits for its start.
  struct LevelLoadSignal {};

  struct LevelStartSignal {
    int level = 0;
  };

  struct LevelCompleteSignal {
    int level = 0;
  };

  struct LevelFailSignal {
    int level = 0;
  };

  /// Asks for the current level again.
  struct LevelLoadSameSignal {};

  /// Asks for the next level.
  struct LevelLoadNextSignal {};

  /// Moves the in-level progress bar.
  struct ProgressUpdateSignal {
    float progress = 0;  ///< From 0 to 1.
  };

  /// One of the final score's coins has reached the currency counter.
  struct CurrencyUpdateSignal {};
};

}  // namespace Piecemeal::Zuvel
