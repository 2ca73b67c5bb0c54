#include "analytics/settings/analytics_settings.h"

#include "engine/scene/config.h"
#include "framework/common/resource_instance.h"

namespace Piecemeal::Tessavine::Analytics {
namespace {

std::string ConfiguredDefault(std::string_view field) {
  return Config::Get("analyticsDefaults").Member(field).AsText();
}

}  // namespace

void AnalyticsSettings::Describe(Type<AnalyticsSettings>& type) {
  type.Field("gameAnalyticsIosGameKey", &AnalyticsSettings::_gameAnalyticsIosGameKey)
      .Field("gameAnalyticsIosSecretKey", &AnalyticsSettings::_gameAnalyticsIosSecretKey)
      .Field("gameAnalyticsAndroidGameKey", &AnalyticsSettings::_gameAnalyticsAndroidGameKey)
      .Field("gameAnalyticsAndroidSecretKey", &AnalyticsSettings::_gameAnalyticsAndroidSecretKey)
      .Field("facebookAppId", &AnalyticsSettings::_facebookAppId)
      .Field("facebookClientToken", &AnalyticsSettings::_facebookClientToken)
      .Field("tenjinApiKey", &AnalyticsSettings::_tenjinApiKey)
      .Field("tenjinAttReportEndpoint", &AnalyticsSettings::_tenjinAttReportEndpoint)
      .Field("appsflyerDevKey", &AnalyticsSettings::_appsflyerDevKey)
      .Field("itunesAppId", &AnalyticsSettings::_itunesAppId)
      .Field("appsflyerAttReportEndpoint", &AnalyticsSettings::_appsflyerAttReportEndpoint)
      .Field("loggingEnabled", &AnalyticsSettings::_loggingEnabled);
}

Ref<AnalyticsSettings> AnalyticsSettings::Instance() {
  return Lite::Utils::CachedInstance<AnalyticsSettings>();
}

Ref<AnalyticsSettings> AnalyticsSettings::GetOrCreateInstance() {
  return Lite::Utils::LoadOrCreateResource<AnalyticsSettings>(
      "Tessavine/AnalyticsSettings",
      "TESSAVINE ANALYTICS: There's no analytics settings. Creating a new one.");
}

AnalyticsSettings::AnalyticsSettings()
    : _tenjinApiKey(ConfiguredDefault("tenjinApiKey")),
      _tenjinAttReportEndpoint(ConfiguredDefault("tenjinAttReportEndpoint")),
      _appsflyerDevKey(ConfiguredDefault("appsflyerDevKey")),
      _appsflyerAttReportEndpoint(ConfiguredDefault("appsflyerAttReportEndpoint")) {}

std::string AnalyticsSettings::GetGameKey(Platform platform) const {
  return KeyFor(platform, _gameAnalyticsAndroidGameKey, _gameAnalyticsIosGameKey);
}

std::string AnalyticsSettings::GetSecretKey(Platform platform) const {
  return KeyFor(platform, _gameAnalyticsAndroidSecretKey, _gameAnalyticsIosSecretKey);
}

std::string AnalyticsSettings::KeyFor(Platform platform, const std::string& androidKey,
                                      const std::string& iosKey) {
  if (platform != Platform::Android && platform != Platform::IPhone) return {};
  const std::string& key = platform == Platform::Android ? androidKey : iosKey;
  return key == kUnsetKey ? "" : key;
}

}  // namespace Piecemeal::Tessavine::Analytics
