#pragma once

#include <memory>
#include <string>

#include "engine/reactive/observable_value.h"
#include "framework/boot/scene_loader.h"

namespace Piecemeal::Tessavine::Analytics {
class AnalyticsManager;
}

namespace Piecemeal::Tessavine::Analytics::Bootstrap {

/// Initialises the hub, once, and publishes whether it has.
class AnalyticsInitializer final : public Component {
 public:
  static void Describe(Type<AnalyticsInitializer>& type);

  void InitializeSDKs(bool consentGiven, const std::string& userId);
  /// The present state, then every change.
  Observable<bool> Initialized() const { return _initialized; }

 private:
  std::shared_ptr<AnalyticsManager> _analyticsManager;
  ObservableValue<bool> _initialized{false};
};

/// The boot gate: for each load that the boot scene announces it starts analytics, waits the announced
/// time and then lets the scene activate. Nothing else does, so it does even when analytics fail to start.
class AnalyticsInitializerWrapper final : public Component {
 public:
  static void Describe(Type<AnalyticsInitializerWrapper>& type);

  /// Starts analytics under this installation's user id.
  void InitializeSDKs(bool consentGiven);

 private:
  void Start() override;
  void OnSceneLoadStarted(const Lite::Bootstrap::HeldSceneLoad& load);
  void ReleaseOnceInitialized(const std::shared_ptr<SceneLoad>& operation);

  Ref<Lite::Bootstrap::ISceneLoader> _sceneLoader;
  Ref<AnalyticsInitializer> _analyticsInitializer;
};

}  // namespace Piecemeal::Tessavine::Analytics::Bootstrap
