/*
 * Calls from the game become closures that fire one of four streams. `Raise` runs a closure at
 * once when the providers have started and consent is on, and otherwise queues it. `Initialize`
 * starts the providers and then drains the queue through `GiveConsent`. The queue belongs to the
 * run and not to a hub, so one hub may drain events that another raised; each closure still fires
 * the streams of its own hub.
 */
#include "analytics/analytics_manager.h"

#include <queue>

#include "analytics/services/analytics_providers.h"
#include "analytics/services/game_analytics_provider.h"
#include "analytics/settings/analytics_settings.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace Piecemeal::Tessavine::Analytics {
namespace {

constexpr const char* kNoGameLevel = "game";

}  // namespace

/// One event that has yet to be pushed into a stream of the hub that raised it.
class AnalyticsManager::QueuedEventWrapper {
 public:
  QueuedEventWrapper(Owner hub, std::function<void()> action) : _hub(hub), _action(std::move(action)) {}

  void Send() const {
    // The action holds a bare pointer to its hub, so it may run only while that hub lives. The
    // event of a dead hub is dropped.
    if (_hub.IsAlive()) _action();
  }

 private:
  Owner _hub;
  std::function<void()> _action;
};

/// All hubs of a run share one queue.
struct AnalyticsManager::QueuedEvents : std::queue<QueuedEventWrapper> {};

AnalyticsManager::AnalyticsManager(Ref<AnalyticsSettings> analyticsSettings,
                                   std::shared_ptr<IGameAnalyticsWrapper> gameAnalyticsWrapper,
                                   std::shared_ptr<IFacebookWrapper> facebookWrapper,
                                   std::shared_ptr<ITenjinWrapper> tenjinWrapper,
                                   std::shared_ptr<IAppsflyerWrapper> appsflyerWrapper)
    : _loggingEnabled(analyticsSettings->LoggingEnabled()) {
  auto& providers = _analyticsProviders;
  providers.push_back(std::make_unique<FacebookProvider>(std::move(facebookWrapper), _loggingEnabled));
  providers.push_back(std::make_unique<TenjinProvider>(std::move(tenjinWrapper), _loggingEnabled));
  providers.push_back(std::make_unique<AppsflyerProvider>(std::move(appsflyerWrapper), _loggingEnabled));

  if (analyticsSettings->GetGameKey(Platform::Android).empty()) return;
  if (analyticsSettings->GetSecretKey(Platform::Android).empty()) return;
  // This provider subscribes to `_streams` while it is being built. `_streams` is declared before
  // `_analyticsProviders`, so it already exists here and is destroyed after the providers.
  providers.push_back(
      std::make_unique<GameAnalyticsProvider>(*this, std::move(gameAnalyticsWrapper), _loggingEnabled));
}

AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::Initialize(bool consentGiven, const std::string& customUserId) {
  if (_providersInitialized) return;
  // This comes before the drain: without consent the GameAnalytics provider unsubscribes here, and
  // so gets none of the pending events either.
  for (const auto& provider : _analyticsProviders) provider->Initialize(consentGiven, customUserId);
  _providersInitialized = true;
  if (_loggingEnabled) {
    Log::Info("TESSAVINE ANALYTICS: Tracking pending events: {}", PerRun<QueuedEvents>().size());
  }
  GiveConsent();
}

void AnalyticsManager::GiveConsent() {
  _consent = true;
  for (auto& queue = PerRun<QueuedEvents>(); !queue.empty();) {
    // The event leaves the queue before it is sent, so one whose listener throws is not sent again
    // by the next drain.
    const QueuedEventWrapper oldest = std::move(queue.front());
    queue.pop();
    oldest.Send();
  }
}

void AnalyticsManager::OnGameStarted(const LevelText& levelNumber) {
  // The level is copied into the closure, which may run long after the caller's text has gone.
  Raise("GameStarted",
        [this, levelNumber] { _streams.gameStarted.Fire(levelNumber.value_or(kNoGameLevel)); });
}

void AnalyticsManager::OnGameCompleted(const LevelText& levelNumber) {
  RaiseGameFinished(levelNumber, true, std::nullopt);
}

void AnalyticsManager::OnGameCompleted(float score, const LevelText& levelNumber) {
  RaiseGameFinished(levelNumber, true, score);
}

void AnalyticsManager::OnGameFailed(const LevelText& levelNumber) {
  RaiseGameFinished(levelNumber, false, std::nullopt);
}

void AnalyticsManager::OnGameFailed(float score, const LevelText& levelNumber) {
  RaiseGameFinished(levelNumber, false, score);
}

void AnalyticsManager::OnCustomEvent(const std::string& eventName) {
  Raise(eventName, [this, eventName] { _streams.custom.Fire(eventName); });
}

void AnalyticsManager::OnCustomEvent(const std::string& eventName, float eventValue) {
  Raise(eventName, [this, eventName, eventValue] { _streams.customValue.Fire(eventName, eventValue); });
}

void AnalyticsManager::RaiseGameFinished(const LevelText& levelNumber, bool completed,
                                         std::optional<float> score) {
  Raise("GameFinished", [this, levelNumber, completed, score] {
    _streams.gameFinished.Fire(levelNumber.value_or(kNoGameLevel), completed, score);
  });
}

void AnalyticsManager::Raise(std::string_view eventName, std::function<void()> push) {
  if (_providersInitialized && _consent) {
    push();
    return;
  }
  QueuedEvents& queue = PerRun<QueuedEvents>();
  // Every addition passes through here, so the size cannot exceed the limit and an equality test
  // is enough: with 1000 events waiting, the oldest goes and the new one makes 1000 again.
  if (queue.size() == kMostQueuedEvents) queue.pop();
  queue.emplace(_lifetime, std::move(push));
  if (_loggingEnabled) {
    Log::Info("TESSAVINE ANALYTICS: Providers not initialized. Queuing event {}", eventName);
  }
}

}  // namespace Piecemeal::Tessavine::Analytics
