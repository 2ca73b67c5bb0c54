#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::Zuvel {

class GameSettings;
class GeneralSettings;
class StorageManager;

/// Answers the requests for the next level and for the same one again, for the whole run.
/// Level n's scene is named "n" and stands at build index n.
class LevelLoader final : public Component {
 public:
  static void Describe(Type<LevelLoader>& type);

  void Construct(Ref<GameSettings> gameSettings, std::shared_ptr<SignalBus> signalBus,
                 std::shared_ptr<StorageManager> storageManager, Ref<GeneralSettings> generalSettings);

  /// The scene in which a level is played: its own or, past the last one, a replay drawn anew each time.
  int GetRefinedLevelToLoad(int levelToLoad) const;
  /// The same for the level that was stored when the run began.
  int GetSceneIndexToLoad() const { return GetRefinedLevelToLoad(_currentLevel); }

  /// Raises the stored level and loads it.
  void LoadNext();
  void LoadNextLevel(int levelToLoad) const;
  /// Loads the active scene again, so a replay stays the one that was drawn.
  void OnReload() const;

 private:
  void OnWake() override;
  void OnEnabled() override;

  std::shared_ptr<SignalBus> _signalBus;
  std::shared_ptr<StorageManager> _storageManager;
  Ref<GameSettings> _gameSettings;
  Ref<GeneralSettings> _generalSettings;
  int _currentLevel = 0;
};

}  // namespace Piecemeal::Zuvel
