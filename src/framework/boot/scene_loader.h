#pragma once

#include <memory>

#include "engine/reactive/subject.h"
#include "engine/scene/scenes.h"
#include "framework/boot/loader_config.h"

namespace Piecemeal {
class VideoPlayer;
}

namespace Piecemeal::Tessavine::Lite::Bootstrap {

/// A load that has started with its activation held back.
struct HeldSceneLoad {
  std::shared_ptr<SceneLoad> operation;
  float waitTime = 0;  ///< Seconds that the listener who releases it waits first.
};

/// Announces the boot scene's load to the components that prepare the game for it.
class ISceneLoader {
 public:
  /// One value for each load that starts after the subscription. The loader never releases it itself.
  virtual Observable<HeldSceneLoad> OnSceneLoadStarted() const = 0;

 protected:
  ~ISceneLoader() = default;
};

/// Plays the splash video and starts one held load: at the video's end, or sooner if that takes too long.
/// A subclass says which scene.
class SplashSceneLoader : public Component, public ISceneLoader {
 public:
  static void Describe(Type<SplashSceneLoader>& type);

  Observable<HeldSceneLoad> OnSceneLoadStarted() const override { return _onSceneLoadStarted; }

  /// Only the first call does anything.
  void LoadScene(float waitTime);
  void EndReached(Ref<VideoPlayer> /*source*/) { LoadScene(_sceneActivationWaitTimeAfterVideo); }
  void ForceLoad() { LoadScene(_sceneActivationWaitTimeAfterVideo); }
  /// For a boot scene that has no video.
  void NoSplashScreenLoad();

 private:
  void Start() override;
  /// Null when the engine refuses.
  virtual std::shared_ptr<SceneLoad> RequestLoad(LoadSceneMode mode) = 0;

  Ref<LoaderConfig> _loaderConfigContainer;
  Ref<VideoPlayer> _splashScreenPlayer;
  LoadSceneMode _loadSceneMode = LoadSceneMode::Single;
  float _forceStartLoadingTime = 3;
  float _sceneActivationWaitTimeAfterVideo = 1;
  Subject<HeldSceneLoad> _onSceneLoadStarted;
  bool _loadRequested = false;
};

/// The splash loader for a fixed scene.
class SceneLoader final : public SplashSceneLoader {
 public:
  static void Describe(Type<SceneLoader>& type);

 private:
  std::shared_ptr<SceneLoad> RequestLoad(LoadSceneMode mode) override;

  int _sceneToLoad = 1;  ///< A build index.
};

}  // namespace Piecemeal::Tessavine::Lite::Bootstrap
