#pragma once

#include "engine/scene/scenes.h"

namespace Piecemeal::Tessavine::Lite {

/// Offers scene changes, by build index, to a scene's wired events.
class LoadScene : public Component {
 public:
  static void Describe(Type<LoadScene>& type) {
    type.Operation("LoadSceneAdditive", &LoadScene::LoadSceneAdditive)
        .Operation("LoadSceneNormal", &LoadScene::LoadSceneNormal)
        .Operation("UnloadScene", &LoadScene::UnloadScene);
  }

  void LoadSceneAdditive(int scene) { Scenes::Load(scene, LoadSceneMode::Additive); }
  void LoadSceneNormal(int scene) { Scenes::Load(scene); }
  void UnloadScene(int scene) { Scenes::Unload(scene); }
};

}  // namespace Piecemeal::Tessavine::Lite
