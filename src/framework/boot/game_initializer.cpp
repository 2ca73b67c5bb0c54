/*
 * Subscribes to the injected loader in `Start` and initialises the save data at each announcement,
 * so injection has to come first.
 */
#include "framework/boot/game_initializer.h"

namespace Piecemeal::Tessavine::Lite::Bootstrap {

void GameInitializer::Describe(Type<GameInitializer>& type) {
  type.Inject(&GameInitializer::_saveSystem).Inject(&GameInitializer::_sceneLoader);
}

void GameInitializer::Start() {
  _sceneLoader->OnSceneLoadStarted().Subscribe(this, [this] { _saveSystem->InitSaveData(); });
}

}  // namespace Piecemeal::Tessavine::Lite::Bootstrap
