/*
 * Starts the one scene load of the boot scene and announces it with its activation held back. The
 * end of the video, the timer and the two operations all lead to `LoadScene`, where the first to
 * arrive wins. The subclass supplies the load itself through `RequestLoad`.
 */
#include "framework/boot/scene_loader.h"

#include "engine/graphics/effects/video_player.h"

namespace Piecemeal::Tessavine::Lite::Bootstrap {
namespace {

constexpr float kNoSplashWaitTime = 0.05f;

}  // namespace

void SplashSceneLoader::Describe(Type<SplashSceneLoader>& type) {
  type.Field("loaderConfigContainer", &SplashSceneLoader::_loaderConfigContainer)
      .Field("splashScreenPlayer", &SplashSceneLoader::_splashScreenPlayer)
      .Field("loadSceneMode", &SplashSceneLoader::_loadSceneMode)
      .Field("forceStartLoadingTime", &SplashSceneLoader::_forceStartLoadingTime)
      .Field("sceneActivationWaitTimeAfterVideo", &SplashSceneLoader::_sceneActivationWaitTimeAfterVideo)
      .Operation("ForceLoad", &SplashSceneLoader::ForceLoad)
      .Operation("NoSplashScreenLoad", &SplashSceneLoader::NoSplashScreenLoad);
}

void SplashSceneLoader::LoadScene(float waitTime) {
  // `exchange` sets the flag and returns its old value, so a second trigger, such as the video
  // ending after the timer fired, stops here.
  if (std::exchange(_loadRequested, true)) return;
  // Drops the timer set in `Start`, which has no more work to do.
  CancelCall("ForceLoad");

  const std::shared_ptr<SceneLoad> operation = RequestLoad(_loadSceneMode);
  if (!operation) return;
  // Held back before the announcement below, so listeners receive a load that is still waiting for
  // release.
  operation->SetAllowActivation(false);
  // An additive load leaves the boot scene loaded, so the new scene is made the active one
  // explicitly.
  if (_loadSceneMode == LoadSceneMode::Additive) {
    operation->onComplete.Add(this, [](Ref<Scene> scene) { Scenes::SetActive(*scene); });
  }
  _onSceneLoadStarted.Push({operation, waitTime});
}

void SplashSceneLoader::NoSplashScreenLoad() { LoadScene(kNoSplashWaitTime); }

void SplashSceneLoader::Start() {
  // Scheduled first, so that a video that cannot play does not keep the game from starting.
  CallLater("ForceLoad", _forceStartLoadingTime);
  // Without a player the load still starts, from the timer or an operation.
  if (!_splashScreenPlayer) return;
  _splashScreenPlayer->onEndReached.Add(this, [this](Ref<VideoPlayer> source) { EndReached(source); });
  _splashScreenPlayer->Play();
}

void SceneLoader::Describe(Type<SceneLoader>& type) {
  type.Base<SplashSceneLoader>().Field("sceneToLoad", &SceneLoader::_sceneToLoad);
}

std::shared_ptr<SceneLoad> SceneLoader::RequestLoad(LoadSceneMode mode) {
  return Scenes::Load(_sceneToLoad, mode);
}

}  // namespace Piecemeal::Tessavine::Lite::Bootstrap
