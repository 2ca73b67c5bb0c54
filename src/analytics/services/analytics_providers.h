#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analytics/services/wrapper_interfaces.h"

namespace Piecemeal::Tessavine::Analytics {

/// Starts one outside service, and decides for itself what consent means to it.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;

  virtual void Initialize(bool consent, const std::string& customUserId) = 0;
};

/// A provider that tags its log lines with its name, and writes them only when logging is on.
class LoggingProvider : public IAnalyticsProvider {
 protected:
  LoggingProvider(std::string_view name, bool loggingEnabled);

  void Report(std::string_view text) const;

 private:
  std::string _nameTag;
  bool _loggingEnabled;
};

/// Starts its service only with consent.
class FacebookProvider final : public LoggingProvider {
 public:
  FacebookProvider(std::shared_ptr<IFacebookWrapper> facebookWrapper, bool loggingEnabled);

  void Initialize(bool consent, const std::string& customUserId) override;

 private:
  std::shared_ptr<IFacebookWrapper> _facebookWrapper;
};

/// Always starts its service, opted in or out.
class TenjinProvider final : public LoggingProvider {
 public:
  TenjinProvider(std::shared_ptr<ITenjinWrapper> tenjinWrapper, bool loggingEnabled);

  void Initialize(bool consent, const std::string& customUserId) override;

 private:
  std::shared_ptr<ITenjinWrapper> _tenjinWrapper;
};

/// Always starts its service with the user id; it does not consult consent.
class AppsflyerProvider final : public LoggingProvider {
 public:
  AppsflyerProvider(std::shared_ptr<IAppsflyerWrapper> appsflyerWrapper, bool loggingEnabled);

  void Initialize(bool consent, const std::string& customUserId) override;

 private:
  std::shared_ptr<IAppsflyerWrapper> _appsflyerWrapper;
};

}  // namespace Piecemeal::Tessavine::Analytics
