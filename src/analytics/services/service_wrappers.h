#pragma once

#include <memory>

#include "analytics/services/wrapper_interfaces.h"
#include "analytics/settings/analytics_settings.h"
#include "framework/save/save_system.h"

namespace Piecemeal::AnalyticsClients {
class TenjinClient;
}

// The only code that calls the services' client libraries.
namespace Piecemeal::Tessavine::Analytics {

class GameAnalyticsWrapper final : public IGameAnalyticsWrapper {
 public:
  /// Makes sure that the client has a scene object, called "GameAnalytics", and starts it.
  void Initialize(const std::string& customUserId) override;
  void SendProgressEvent(GAProgression status, const std::string& progress,
                         std::optional<int> score) override;
  void SendDesignEvent(const std::string& eventName, std::optional<float> eventValue) override;
};

class FacebookWrapper final : public IFacebookWrapper {
 public:
  static void Describe(Type<FacebookWrapper>& type);

  /// Activates the app, as soon as the client has started.
  void Initialize() override;
  /// The client calls it when it has finished starting, well or not.
  void InitCallback() const;

 private:
  Ref<AnalyticsSettings> _analyticsSettings;
  Lifetime _lifetime;
};

class TenjinWrapper final : public ITenjinWrapper {
 public:
  static void Describe(Type<TenjinWrapper>& type);

  void Initialize(bool consentGiven) override;
  /// Reports the first conversion, once for each installation.
  void UpdateConversionValue(const AnalyticsClients::TenjinClient& instance);

 private:
  std::shared_ptr<Lite::Utils::ISaveSystem> _saveSystem;
  Ref<AnalyticsSettings> _analyticsSettings;
};

class AppsflyerWrapper final : public IAppsflyerWrapper {
 public:
  static void Describe(Type<AppsflyerWrapper>& type);

  void Initialize(const std::string& customUserId) override;

 private:
  Ref<AnalyticsSettings> _analyticsSettings;
};

}  // namespace Piecemeal::Tessavine::Analytics
