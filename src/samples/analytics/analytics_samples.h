#pragma once

#include <memory>

#include "analytics/boot/analytics_initializer.h"
#include "engine/scene/component.h"

namespace Piecemeal::Tessavine::Analytics::Samples {

/// Starts analytics, with consent, in a scene that has no boot gate.
class BootInitAnalytics final : public Component {
 public:
  static void Describe(Type<BootInitAnalytics>& type);

 private:
  void Start() override;

  Ref<Bootstrap::AnalyticsInitializer> _analyticsInitializer;
};

/// Sends one test event of each kind through the hub.
class SendTestEvents final : public Component {
 public:
  static void Describe(Type<SendTestEvents>& type);

  void Construct(std::shared_ptr<AnalyticsManager> analyticsManager);

  void SendGameStartEvent();
  void SendGameCompletedEvent();
  void SendGameFailedEvent();
  void SendCustomEvent();
  void SendCustomEventWithValue();

 private:
  AnalyticsManager& Hub() const;

  std::shared_ptr<AnalyticsManager> _analyticsManager;
};

/// Leaves the sample for the scene of a build index.
class LoadScene final : public Component {
 public:
  static void Describe(Type<LoadScene>& type);

  void LoadSceneNormal(int scene);
};

}  // namespace Piecemeal::Tessavine::Analytics::Samples
