/*
 * Lets a sample scene start analytics, send test events by hand and move on to another scene.
 * `BootInitAnalytics` initialises the SDKs as it starts, while the other two components act only
 * when one of their listed operations is called. The senders share the manager that injection
 * passes to `Construct`, so that must come before the first send.
 */
#include "samples/analytics/analytics_samples.h"

#include "analytics/analytics_manager.h"
#include "analytics/user_id_manager.h"
#include "engine/core/fields/type.h"
#include "engine/scene/scenes.h"
#include "samples/analytics/test_events.h"
#include "utils/values/none.h"

namespace Piecemeal::Tessavine::Analytics::Samples {

void BootInitAnalytics::Describe(Type<BootInitAnalytics>& type) {
  type.Inject(&BootInitAnalytics::_analyticsInitializer);
}

void BootInitAnalytics::Start() {
  // Consent is fixed to true and nobody is asked, so this belongs in a test scene and not where a
  // player has yet to choose.
  _analyticsInitializer->InitializeSDKs(/*consentGiven=*/true, UserIdManager().GetUserId());
}

void SendTestEvents::Describe(Type<SendTestEvents>& type) {
  type.Inject(&SendTestEvents::Construct)
      .Operation("SendGameStartEvent", &SendTestEvents::SendGameStartEvent)
      .Operation("SendGameCompletedEvent", &SendTestEvents::SendGameCompletedEvent)
      .Operation("SendGameFailedEvent", &SendTestEvents::SendGameFailedEvent)
      .Operation("SendCustomEvent", &SendTestEvents::SendCustomEvent)
      .Operation("SendCustomEventWithValue", &SendTestEvents::SendCustomEventWithValue);
}

void SendTestEvents::Construct(std::shared_ptr<AnalyticsManager> analyticsManager) {
  _analyticsManager = std::move(analyticsManager);
}

void SendTestEvents::SendGameStartEvent() { Hub().OnGameStarted(kTestLevel); }
void SendTestEvents::SendGameCompletedEvent() { Hub().OnGameCompleted(0, kTestLevel); }
void SendTestEvents::SendGameFailedEvent() { Hub().OnGameFailed(0, kTestLevel); }
void SendTestEvents::SendCustomEvent() { Hub().OnCustomEvent(kTestEvent); }
void SendTestEvents::SendCustomEventWithValue() { Hub().OnCustomEvent(kTestValueEvent, kTestValue); }

// The senders all reach the manager through this check for a missing one, so they need none of
// their own.
AnalyticsManager& SendTestEvents::Hub() const { return *Utils::NotNone(_analyticsManager); }

void LoadScene::Describe(Type<LoadScene>& type) {
  type.Operation("LoadSceneNormal", &LoadScene::LoadSceneNormal);
}

// The index goes on without a check here, so the caller must pass one that the build has.
void LoadScene::LoadSceneNormal(int scene) { Scenes::Load(scene); }

}  // namespace Piecemeal::Tessavine::Analytics::Samples
