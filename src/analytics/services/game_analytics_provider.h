#pragma once

#include "analytics/services/analytics_providers.h"
#include "engine/core/lifetime.h"

namespace Piecemeal::Tessavine::Analytics {

class AnalyticsManager;

/// Turns the hub's events into progression and design events. It listens from its construction, and
/// being started without consent disables it for good.
class GameAnalyticsProvider final : public LoggingProvider {
 public:
  GameAnalyticsProvider(AnalyticsManager& analyticsManager,
                        std::shared_ptr<IGameAnalyticsWrapper> gameAnalyticsWrapper, bool loggingEnabled);

  void Initialize(bool consent, const std::string& customUserId) override;

 private:
  void RegisterEvents(AnalyticsManager& analyticsManager);
  void UnregisterEvents() { _listening.End(); }

  void OnGameStarted(const std::string& level);
  void OnGameFinished(const std::string& level, bool completed, std::optional<float> score);
  void OnCustomEvent(const std::string& eventName, std::optional<float> eventValue);

  std::shared_ptr<IGameAnalyticsWrapper> _gameAnalyticsWrapper;
  Lifetime _listening;  ///< Owns the four subscriptions.
};

}  // namespace Piecemeal::Tessavine::Analytics
