#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

/// Stand-ins for the client libraries of the four outside services. Each call becomes a line of the
/// `Journal`, without its keys. Only the service wrappers call them.
namespace Piecemeal::AnalyticsClients {

/// Lives on a scene object, which it keeps for the rest of the run.
class GameAnalyticsClient final : public Component {
 public:
  static void SetCustomUserId(const std::string& userId);
  static void Initialize();
  /// `status` is 1 for a start, 2 for a completion and 3 for a failure.
  static void ProgressionEvent(int status, const std::string& progress);
  static void ProgressionEvent(int status, const std::string& progress, int score);
  static void DesignEvent(const std::string& name);
  static void DesignEvent(const std::string& name, float value);

 private:
  void OnWake() override;
};

namespace FacebookClient {

bool IsInitialized();
/// Finishes after the call has returned, and then calls `onFinished` if `owner` still lives.
void Initialize(Owner owner, std::function<void()> onFinished);
void ActivateApp();

}  // namespace FacebookClient

class TenjinClient {
 public:
  enum class AppStoreType { Unspecified, GooglePlay };

  static TenjinClient GetInstance(const std::string& apiKey);

  void OptIn() const;
  void OptOut() const;
  void SetAppStoreType(AppStoreType type) const;
  void Connect() const;
  void SetConversionValue(int value) const;
  void SendEvent(const std::string& name) const;

 private:
  TenjinClient() = default;
};

namespace AppsflyerClient {

void SetDebug(bool debug);
void SetCustomerUserId(const std::string& userId);
void Initialize(const std::string& devKey, const std::optional<std::string>& appId);
void Start();

}  // namespace AppsflyerClient
}  // namespace Piecemeal::AnalyticsClients
