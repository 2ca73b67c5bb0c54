/*
 * The constructor subscribes to the hub's four streams, and each handler turns one event into one
 * call of the wrapper. The handlers do not check that the wrapper has been started; holding events
 * back until then is left to the hub.
 */
#include "analytics/services/game_analytics_provider.h"

#include "analytics/analytics_manager.h"
#include "engine/core/maths.h"

namespace Piecemeal::Tessavine::Analytics {

GameAnalyticsProvider::GameAnalyticsProvider(AnalyticsManager& analyticsManager,
                                             std::shared_ptr<IGameAnalyticsWrapper> gameAnalyticsWrapper,
                                             bool loggingEnabled)
    : LoggingProvider("GameAnalyticsProvider", loggingEnabled),
      _gameAnalyticsWrapper(std::move(gameAnalyticsWrapper)) {
  RegisterEvents(analyticsManager);
}

void GameAnalyticsProvider::Initialize(bool consent, const std::string& customUserId) {
  if (!consent) {
    // Only the constructor subscribes, so a later call with consent would bring no events back.
    UnregisterEvents();
    return;
  }
  _gameAnalyticsWrapper->Initialize(customUserId);
  Report("GameAnalytics Initialized");
}

void GameAnalyticsProvider::RegisterEvents(AnalyticsManager& analyticsManager) {
  AnalyticsManager::Streams& streams = analyticsManager.GetStreams();
  // The handlers are bound to a bare `this`. `_listening` is a member, so the subscriptions end
  // with the provider and cannot outlive it.
  streams.gameStarted.Add(_listening, std::bind_front(&GameAnalyticsProvider::OnGameStarted, this));
  streams.gameFinished.Add(_listening, std::bind_front(&GameAnalyticsProvider::OnGameFinished, this));
  // This stream carries no value, so the lambda supplies `nullopt`. In the next subscription the
  // float converts to the optional by itself.
  streams.custom.Add(_listening, [this](const std::string& name) { OnCustomEvent(name, std::nullopt); });
  streams.customValue.Add(_listening, std::bind_front(&GameAnalyticsProvider::OnCustomEvent, this));
}

void GameAnalyticsProvider::OnGameStarted(const std::string& level) {
  Report("Sending event GameStarted");
  _gameAnalyticsWrapper->SendProgressEvent(GAProgression::Start, level, std::nullopt);
}

void GameAnalyticsProvider::OnGameFinished(const std::string& level, bool completed,
                                           std::optional<float> score) {
  Report("Sending event GameFinished");
  // Failing level "7" with a score of 12 sends `Fail`, "7" and 12. Without a score the wrapper is
  // given none, and not 0.
  _gameAnalyticsWrapper->SendProgressEvent(completed ? GAProgression::Complete : GAProgression::Fail, level,
                                           score ? std::optional(ToInt(*score)) : std::nullopt);
}

void GameAnalyticsProvider::OnCustomEvent(const std::string& eventName, std::optional<float> eventValue) {
  Report("Sending event " + eventName);
  _gameAnalyticsWrapper->SendDesignEvent(eventName, eventValue);
}

}  // namespace Piecemeal::Tessavine::Analytics
