/*
 * Chooses the scene that follows the splash, by reading the stored level and having the level
 * loader map it to a scene.
 */
#include "shell/loading/custom_scene_loader.h"

#include "engine/core/log.h"
#include "shell/flow/storage_manager.h"
#include "shell/loading/level_loader.h"

namespace Piecemeal::Zuvel {

void CustomSceneLoader::Describe(Type<CustomSceneLoader>& type) {
  type.Base<SplashSceneLoader>()
      .Inject(&CustomSceneLoader::_storageManager)
      .Inject(&CustomSceneLoader::_levelLoader);
}

std::shared_ptr<SceneLoad> CustomSceneLoader::RequestLoad(LoadSceneMode mode) {
  // Mapped once and kept, since a second call could draw a different replay than the one logged.
  const int level = _levelLoader->GetRefinedLevelToLoad(_storageManager->CurrentLevel());
  Log::Info("level to load: {}", level);
  return Scenes::Load(ToText(level), mode);
}

}  // namespace Piecemeal::Zuvel
