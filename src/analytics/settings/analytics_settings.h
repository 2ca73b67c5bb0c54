#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/device/device.h"

namespace Piecemeal::Tessavine::Analytics {

/// The services' keys and the logging switch. The defaults of the Tenjin and AppsFlyer keys and report
/// endpoints are the configuration's "analyticsDefaults".
class AnalyticsSettings : public Asset {
 public:
  static void Describe(Type<AnalyticsSettings>& type);

  /// The run's settings.
  static Ref<AnalyticsSettings> Instance();
  /// The resource "Tessavine/AnalyticsSettings", or else new settings with the defaults.
  static Ref<AnalyticsSettings> GetOrCreateInstance();

  AnalyticsSettings();

  /// The GameAnalytics keys; empty for one left at "ignore" and for a platform that has none.
  std::string GetGameKey(Platform platform) const;
  std::string GetSecretKey(Platform platform) const;

  const std::optional<std::string>& FacebookAppId() const { return _facebookAppId; }
  const std::optional<std::string>& FacebookClientToken() const { return _facebookClientToken; }
  const std::string& TenjinApiKey() const { return _tenjinApiKey; }
  const std::string& AppsflyerDevKey() const { return _appsflyerDevKey; }
  /// Always none: the field counts only on iOS.
  std::optional<std::string> ItunesAppId() const { return std::nullopt; }
  const std::string& AttReportEndpoint() const { return _tenjinAttReportEndpoint; }
  bool LoggingEnabled() const { return _loggingEnabled; }

 private:
  static constexpr const char* kUnsetKey = "ignore";

  static std::string KeyFor(Platform platform, const std::string& androidKey, const std::string& iosKey);

  std::string _gameAnalyticsIosGameKey = kUnsetKey;
  std::string _gameAnalyticsIosSecretKey = kUnsetKey;
  std::string _gameAnalyticsAndroidGameKey = kUnsetKey;
  std::string _gameAnalyticsAndroidSecretKey = kUnsetKey;
  std::optional<std::string> _facebookAppId;
  std::optional<std::string> _facebookClientToken;
  std::string _tenjinApiKey;
  std::string _tenjinAttReportEndpoint;
  std::string _appsflyerDevKey;
  std::string _itunesAppId;
  std::string _appsflyerAttReportEndpoint;
  bool _loggingEnabled = false;
};

}  // namespace Piecemeal::Tessavine::Analytics
