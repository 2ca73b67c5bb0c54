/*
 * Control runs from the loader's announcement through `InitializeSDKs` to the hub, and comes back
 * through the `Initialized` value, which releases the held scene. Later loads take the same path,
 * but `AnalyticsInitializer` returns at once when the hub has already started.
 */
#include "analytics/boot/analytics_initializer.h"

#include "analytics/analytics_manager.h"
#include "analytics/user_id_manager.h"
#include "engine/core/log.h"
#include "engine/scene/timers.h"

namespace Piecemeal::Tessavine::Analytics::Bootstrap {

using Lite::Bootstrap::HeldSceneLoad;

void AnalyticsInitializer::Describe(Type<AnalyticsInitializer>& type) {
  type.Inject(&AnalyticsInitializer::_analyticsManager);
}

void AnalyticsInitializer::InitializeSDKs(bool consentGiven, const std::string& userId) {
  if (_initialized.Value()) return;
  _analyticsManager->Initialize(consentGiven, userId);
  // Set only after the hub has returned, so a start that throws leaves it false and the next load
  // tries again.
  _initialized.SetValue(true);
}

void AnalyticsInitializerWrapper::Describe(Type<AnalyticsInitializerWrapper>& type) {
  type.Inject(&AnalyticsInitializerWrapper::_sceneLoader)
      .InjectOptional(&AnalyticsInitializerWrapper::_analyticsInitializer);
}

void AnalyticsInitializerWrapper::InitializeSDKs(bool consentGiven) {
  _analyticsInitializer->InitializeSDKs(consentGiven, UserIdManager().GetUserId());
}

void AnalyticsInitializerWrapper::Start() {
  _sceneLoader->OnSceneLoadStarted().Subscribe(
      this, [this](const HeldSceneLoad& load) { OnSceneLoadStarted(load); });
}

void AnalyticsInitializerWrapper::OnSceneLoadStarted(const HeldSceneLoad& load) {
  bool failed = true;
  Guarded(this, [&] {
    InitializeSDKs(/*consentGiven=*/true);
    // Reached only when nothing threw. After an exception `failed` stays true, and the scene is
    // released without waiting for `Initialized`.
    failed = false;
  });
  if (!load.operation) return;

  Timers::After(this, load.waitTime, [this, failed, operation = load.operation] {
    if (failed) {
      operation->SetAllowActivation(true);
    } else {
      ReleaseOnceInitialized(operation);
    }
  });
}

void AnalyticsInitializerWrapper::ReleaseOnceInitialized(const std::shared_ptr<SceneLoad>& operation) {
  // The present state arrives first, so a start that has already succeeded releases the scene at
  // once.
  _analyticsInitializer->Initialized().Subscribe(this, [operation](bool initialized) {
    if (initialized) operation->SetAllowActivation(true);
  });
}

}  // namespace Piecemeal::Tessavine::Analytics::Bootstrap
