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

namespace Piecemeal::Project::Scripts::CommonManagers {

/// Frames a runner level: starts it at the first touch off the interface, and reports its first result.
/// It fires that result again with the stored level, so every other listener hears it twice.
class LevelManagerSmall : public Component {
 public:
  static void Describe(Type<LevelManagerSmall>& type);

  bool autoStart = false;

  void LevelStart();
  void LevelComplete();
  void LevelFail();

  /// The game never runs inside an editor.
  bool IsInEditorGameView() const { return false; }
  bool IsInEditorSimulatorView() const { return false; }

 private:
  void OnEnabled() override;
  void Start() override;
  void Update() override;
  void InitializeAnalytics();

  Ref<Zuvel::GameManager> _gameManager;
  std::shared_ptr<Zuvel::AnalyticsManager> _analyticsManager;
  std::shared_ptr<SignalBus> _signalBus;
  std::shared_ptr<Zuvel::StorageManager> _storageManager;
  bool _levelStarted = false;
  bool _levelCompleted = false;
};

}  // namespace Piecemeal::Project::Scripts::CommonManagers
