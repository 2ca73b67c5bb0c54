#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/boot/scene_loader.h"
#include "framework/save/save_system.h"

namespace Piecemeal::Tessavine::Lite::Bootstrap {

/// Loads the save file when the first scene's load is announced, so that every level finds it loaded.
class GameInitializer final : public Component {
 public:
  static void Describe(Type<GameInitializer>& type);

 private:
  void Start() override;

  std::shared_ptr<Utils::ISaveSystem> _saveSystem;
  Ref<ISceneLoader> _sceneLoader;
};

}  // namespace Piecemeal::Tessavine::Lite::Bootstrap
