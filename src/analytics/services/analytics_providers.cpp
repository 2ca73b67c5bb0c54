/*
 * Each provider here hands the start to its service's wrapper and then logs that it did; they
 * differ in what they do with consent and the user id. None of them subscribes to the hub's
 * streams, so game events do not pass through them.
 */
#include "analytics/services/analytics_providers.h"

#include "engine/core/log.h"

namespace Piecemeal::Tessavine::Analytics {

// The tag is built once, for use in every line: "FacebookProvider" gives "TESSAVINE ANALYTICS |
// [FacebookProvider]: ".
LoggingProvider::LoggingProvider(std::string_view name, bool loggingEnabled)
    : _nameTag(fmt::format("TESSAVINE ANALYTICS | [{}]: ", name)), _loggingEnabled(loggingEnabled) {}

void LoggingProvider::Report(std::string_view text) const {
  if (_loggingEnabled) Log::Info("{}{}", _nameTag, text);
}

FacebookProvider::FacebookProvider(std::shared_ptr<IFacebookWrapper> facebookWrapper, bool loggingEnabled)
    : LoggingProvider("FacebookProvider", loggingEnabled), _facebookWrapper(std::move(facebookWrapper)) {}

void FacebookProvider::Initialize(bool consent, const std::string& /*customUserId*/) {
  if (!consent) return;
  _facebookWrapper->Initialize();
  // Logged when the wrapper returns; a first start finishes later, in the wrapper's callback.
  Report("Facebook Initialized");
}

TenjinProvider::TenjinProvider(std::shared_ptr<ITenjinWrapper> tenjinWrapper, bool loggingEnabled)
    : LoggingProvider("TenjinProvider", loggingEnabled), _tenjinWrapper(std::move(tenjinWrapper)) {}

void TenjinProvider::Initialize(bool consent, const std::string& /*customUserId*/) {
  _tenjinWrapper->Initialize(consent);
  Report("Tenjin Initialized");
}

AppsflyerProvider::AppsflyerProvider(std::shared_ptr<IAppsflyerWrapper> appsflyerWrapper, bool loggingEnabled)
    : LoggingProvider("AppsflyerProvider", loggingEnabled), _appsflyerWrapper(std::move(appsflyerWrapper)) {}

void AppsflyerProvider::Initialize(bool /*consent*/, const std::string& customUserId) {
  _appsflyerWrapper->Initialize(customUserId);
  Report("Appsflyer Initialized");
}

}  // namespace Piecemeal::Tessavine::Analytics
