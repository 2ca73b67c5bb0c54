#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal::Tessavine::Analytics {
class AnalyticsManager;
}

namespace Piecemeal::Zuvel {

class GameSettings;

/// Reports level starts, wins and losses to the analytics hub, when the game's settings allow it.
/// Each level scene has its own.
class AnalyticsManager {
 public:
  static void Describe(Type<AnalyticsManager>& type);

  /// Only checks that the settings were injected.
  void Initialize() const;
  void LevelStarted(int level) const;
  /// Neither result reports its score.
  void LevelComplete(int level, int score) const;
  void LevelFail(int level, int score) const;

 private:
  bool IsEnabled() const;

  Ref<GameSettings> _gameSettings;
  std::shared_ptr<Tessavine::Analytics::AnalyticsManager> _analyticsManager;
};

/// Does nothing, since the hub starts every service; scenes may still name it.
class FBAnalytics : public Component {};

}  // namespace Piecemeal::Zuvel
