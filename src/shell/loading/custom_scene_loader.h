#pragma once

#include <memory>

#include "framework/boot/scene_loader.h"

namespace Piecemeal::Zuvel {

class LevelLoader;
class StorageManager;

/// The game's boot loader: after the splash it loads the stored level's scene.
class CustomSceneLoader final : public Tessavine::Lite::Bootstrap::SplashSceneLoader {
 public:
  static void Describe(Type<CustomSceneLoader>& type);

 private:
  std::shared_ptr<SceneLoad> RequestLoad(LoadSceneMode mode) override;

  std::shared_ptr<StorageManager> _storageManager;
  Ref<LevelLoader> _levelLoader;
};

}  // namespace Piecemeal::Zuvel
