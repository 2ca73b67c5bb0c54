#pragma once

#include <string_view>

namespace Piecemeal::Zuvel {

/// The two level counters, which are read from and written to the preferences at every use, and the
/// score of the run, which is never saved.
class StorageManager {
 public:
  static constexpr std::string_view kCurrentLevelKey = "CurrentLevel";
  static constexpr std::string_view kInLevelTransitionKey = "InLevelTransition";

  /// The stored integer; a key that is absent is first written with `defaultValue`.
  int LoadOrCreateKeyInt(std::string_view key, int defaultValue);

  /// The number of the level being played, 1 and up. It counts on past the last level scene.
  int CurrentLevel();
  void SetCurrentLevel(int level);

  /// True while a new arcade-idle level is due to start.
  bool InLevelTransition();
  void SetInLevelTransition(bool inTransition);

  int CurrentScore() const { return _currentScore; }
  void SetCurrentScore(int score) { _currentScore = score; }

 private:
  int _currentScore = 0;
};

}  // namespace Piecemeal::Zuvel
