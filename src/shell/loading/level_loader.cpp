/*
 * Turns the stored level number into a scene to load, and moves between levels on signals from the
 * bus. `LoadNext` stores the raised number before it loads, while a reload leaves the number
 * alone. The number may run past the last scene, because `GetRefinedLevelToLoad` brings only the
 * scene back into range.
 */
#include "shell/loading/level_loader.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/scenes.h"
#include "shell/flow/game_signals.h"
#include "shell/flow/storage_manager.h"
#include "shell/settings/game_settings.h"
#include "shell/settings/general_settings.h"

namespace Piecemeal::Zuvel {

void LevelLoader::Describe(Type<LevelLoader>& type) { type.Inject(&LevelLoader::Construct); }

void LevelLoader::Construct(Ref<GameSettings> gameSettings, std::shared_ptr<SignalBus> signalBus,
                            std::shared_ptr<StorageManager> storageManager,
                            Ref<GeneralSettings> generalSettings) {
  _gameSettings = gameSettings;
  _signalBus = std::move(signalBus);
  _storageManager = std::move(storageManager);
  _generalSettings = generalSettings;
}

int LevelLoader::GetRefinedLevelToLoad(int levelToLoad) const {
  const LevelSettings& levels = _generalSettings->levelSettings;
  if (levelToLoad <= levels.totalLevels) return levelToLoad;
  // With `totalLevels` 20 and `repeatFrom` 5, level 20 still plays its own scene, and level 21
  // draws one between 5 and 20.
  return Random::Between(levels.repeatFrom, levels.totalLevels);
}

void LevelLoader::LoadNext() {
  // By way of `ToInt`, the counter stops at its largest value and never wraps.
  _storageManager->SetCurrentLevel(ToInt(_storageManager->CurrentLevel() + 1.0));
  LoadNextLevel(_storageManager->CurrentLevel());
}

void LevelLoader::LoadNextLevel(int levelToLoad) const {
  Log::Info("LoadNextLevel");
  // Loads by build index, whereas `OnReload` goes by the scene's name.
  Scenes::Load(GetRefinedLevelToLoad(levelToLoad));
}

void LevelLoader::OnReload() const { Scenes::Load(Scenes::Active().Name()); }

// Read once on waking; `LoadNext` does not refresh it.
void LevelLoader::OnWake() { _currentLevel = _storageManager->CurrentLevel(); }

void LevelLoader::OnEnabled() {
  _signalBus->Subscribe<GameSignals::LevelLoadNextSignal>(WhileEnabled(), [this] { LoadNext(); });
  _signalBus->Subscribe<GameSignals::LevelLoadSameSignal>(WhileEnabled(), [this] { OnReload(); });
}

}  // namespace Piecemeal::Zuvel
