#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::Zuvel {
class AnalyticsManager;
class GameManager;
class StorageManager;
}  // namespace Piecemeal::Zuvel

namespace Piecemeal::ArcadeIdle::Global {

/// Marks the start and the completion of an arcade-idle level. Coming back to a level is no new start.
class LevelManager : public Component {
 public:
  static void Describe(Type<LevelManager>& type);

  /// Seconds of game time in this scene.
  float SessionTime() const { return _sessionTime; }
  float LevelTime() const { return _levelTime; }

  void LevelStart();
  /// Raises the stored level, once; it loads no scene.
  void LevelComplete();

 private:
  void Start() override;
  void Update() override;

  Ref<Zuvel::GameManager> _gameManager;
  std::shared_ptr<Zuvel::AnalyticsManager> _analyticsManager;
  std::shared_ptr<SignalBus> _signalBus;
  std::shared_ptr<Zuvel::StorageManager> _storageManager;
  bool _levelStarted = false;
  bool _levelCompleted = false;
  float _sessionTime = 0;
  float _levelTime = 0;
};

}  // namespace Piecemeal::ArcadeIdle::Global
