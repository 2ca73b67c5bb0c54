#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace Piecemeal::Tessavine::Analytics {

class AnalyticsSettings;
class IAnalyticsProvider;
class IAppsflyerWrapper;
class IFacebookWrapper;
class IGameAnalyticsWrapper;
class ITenjinWrapper;

/// The hub through which the game reports to the analytics services. Events wait in a queue, in order,
/// until the providers have started and there is consent.
class AnalyticsManager {
 public:
  /// The queue keeps only the newest events, should the services never start.
  static constexpr size_t kMostQueuedEvents = 1000;

  /// A level's text; none is sent as "game".
  using LevelText = std::optional<std::string>;

  /// What the providers listen to.
  struct Streams {
    Event<std::string> gameStarted;
    /// The level, whether it was completed, and the score.
    Event<std::string, bool, std::optional<float>> gameFinished;
    Event<std::string, float> customValue;
    Event<std::string> custom;
  };

  /// There is a GameAnalytics provider only when both of its Android keys are set, whatever the device.
  AnalyticsManager(Ref<AnalyticsSettings> analyticsSettings,
                   std::shared_ptr<IGameAnalyticsWrapper> gameAnalyticsWrapper,
                   std::shared_ptr<IFacebookWrapper> facebookWrapper,
                   std::shared_ptr<ITenjinWrapper> tenjinWrapper,
                   std::shared_ptr<IAppsflyerWrapper> appsflyerWrapper);
  ~AnalyticsManager();

  /// Starts every provider, once, and sends the pending events. `consentGiven` reaches only the
  /// providers: the hub's own consent is turned on either way.
  void Initialize(bool consentGiven, const std::string& customUserId);
  /// Sends every pending event.
  void GiveConsent();
  /// Later events wait until consent is given again.
  void WithdrawConsent() { _consent = false; }

  void OnGameStarted(const LevelText& levelNumber);
  void OnGameCompleted(const LevelText& levelNumber);
  void OnGameCompleted(float score, const LevelText& levelNumber);
  void OnGameFailed(const LevelText& levelNumber);
  void OnGameFailed(float score, const LevelText& levelNumber);
  void OnCustomEvent(const std::string& eventName);
  void OnCustomEvent(const std::string& eventName, float eventValue);

  Streams& GetStreams() { return _streams; }

 private:
  class QueuedEventWrapper;
  struct QueuedEvents;

  void RaiseGameFinished(const LevelText& levelNumber, bool completed, std::optional<float> score);
  void Raise(std::string_view eventName, std::function<void()> push);

  Streams _streams;
  std::vector<std::unique_ptr<IAnalyticsProvider>> _analyticsProviders;
  bool _loggingEnabled;
  bool _providersInitialized = false;
  bool _consent = false;
  Lifetime _lifetime;
};

}  // namespace Piecemeal::Tessavine::Analytics
