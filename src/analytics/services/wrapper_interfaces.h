#pragma once

#include <optional>
#include <string>

// What the providers ask of the four outside services.
namespace Piecemeal::Tessavine::Analytics {

/// The numbers are those of the service's own progression status.
enum class GAProgression { Undefined, Start, Complete, Fail };

class IGameAnalyticsWrapper {
 public:
  virtual ~IGameAnalyticsWrapper() = default;

  virtual void Initialize(const std::string& customUserId) = 0;
  virtual void SendProgressEvent(GAProgression status, const std::string& progress,
                                 std::optional<int> score) = 0;
  virtual void SendDesignEvent(const std::string& eventName, std::optional<float> eventValue) = 0;
};

class IFacebookWrapper {
 public:
  virtual ~IFacebookWrapper() = default;

  virtual void Initialize() = 0;
};

class ITenjinWrapper {
 public:
  virtual ~ITenjinWrapper() = default;

  virtual void Initialize(bool consentGiven) = 0;
};

class IAppsflyerWrapper {
 public:
  virtual ~IAppsflyerWrapper() = default;

  virtual void Initialize(const std::string& customUserId) = 0;
};

}  // namespace Piecemeal::Tessavine::Analytics
