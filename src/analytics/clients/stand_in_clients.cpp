/*
 * The service calls are written to the journal under the service's name and have no other effect,
 * save that Facebook's start also sets a flag kept for the run. A timer sets that flag, so a
 * caller sees it change only after `Initialize` has returned. `IsInitialized` reads it and leaves
 * no line.
 */
#include "analytics/clients/stand_in_clients.h"

#include "analytics/clients/journal.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/timers.h"

namespace Piecemeal::AnalyticsClients {
namespace {

using Journal::Record;

constexpr std::string_view kGameAnalytics = "GameAnalytics";
constexpr std::string_view kFacebook = "Facebook";
constexpr std::string_view kTenjin = "Tenjin";
constexpr std::string_view kAppsflyer = "AppsFlyer";

struct FacebookState {
  bool initialized = false;
};

}  // namespace

void GameAnalyticsClient::SetCustomUserId(const std::string& userId) {
  Record(kGameAnalytics, "SetCustomUserId", {userId});
}

void GameAnalyticsClient::Initialize() { Record(kGameAnalytics, "Initialize"); }

void GameAnalyticsClient::ProgressionEvent(int status, const std::string& progress) {
  Record(kGameAnalytics, "ProgressionEvent", {status, progress});
}

// Both overloads use one call name and differ only in their arguments: completing level "7" with a
// score of 12 passes 2, "7" and 12, and without a score just 2 and "7".
void GameAnalyticsClient::ProgressionEvent(int status, const std::string& progress, int score) {
  Record(kGameAnalytics, "ProgressionEvent", {status, progress, score});
}

void GameAnalyticsClient::DesignEvent(const std::string& name) {
  Record(kGameAnalytics, "DesignEvent", {name});
}

void GameAnalyticsClient::DesignEvent(const std::string& name, float value) {
  Record(kGameAnalytics, "DesignEvent", {name, value});
}

void GameAnalyticsClient::OnWake() { object().KeepAcrossScenes(); }

bool FacebookClient::IsInitialized() { return PerRun<FacebookState>().initialized; }

void FacebookClient::Initialize(Owner owner, std::function<void()> onFinished) {
  Record(kFacebook, "Initialize");
  const auto finish = [owner, onFinished = std::move(onFinished)] {
    // Set before the callback runs, because the callback asks `IsInitialized` whether the start
    // succeeded.
    PerRun<FacebookState>().initialized = true;
    if (owner.IsAlive()) onFinished();
  };
  // The timer belongs to the run and not to `owner`, so the flag is set even if the owner dies
  // first.
  Timers::After(WholeRun(), 0, finish, Clock::Real);
}

void FacebookClient::ActivateApp() { Record(kFacebook, "ActivateApp"); }

TenjinClient TenjinClient::GetInstance(const std::string& /*apiKey*/) {
  // `kWithheld` is a character pointer; under the C++20 rules for converting to a variant it
  // becomes the string alternative and not the bool.
  Record(kTenjin, "GetInstance", {Journal::kWithheld});
  return {};
}

void TenjinClient::OptIn() const { Record(kTenjin, "OptIn"); }
void TenjinClient::OptOut() const { Record(kTenjin, "OptOut"); }
void TenjinClient::SetAppStoreType(AppStoreType type) const {
  Record(kTenjin, "SetAppStoreType", {ToText(type)});
}
void TenjinClient::Connect() const { Record(kTenjin, "Connect"); }
void TenjinClient::SetConversionValue(int value) const { Record(kTenjin, "SetConversionValue", {value}); }
void TenjinClient::SendEvent(const std::string& name) const { Record(kTenjin, "SendEvent", {name}); }

void AppsflyerClient::SetDebug(bool debug) { Record(kAppsflyer, "SetDebug", {debug}); }

void AppsflyerClient::SetCustomerUserId(const std::string& userId) {
  Record(kAppsflyer, "SetCustomerUserId", {userId});
}

void AppsflyerClient::Initialize(const std::string& /*devKey*/, const std::optional<std::string>& appId) {
  // The explicit `Argument` gives both branches of the conditional one type, so a missing app id
  // is passed on as a null argument and is not left out.
  Record(kAppsflyer, "Initialize", {Journal::kWithheld, appId ? Journal::Argument(*appId) : nullptr});
}

void AppsflyerClient::Start() { Record(kAppsflyer, "Start"); }

}  // namespace Piecemeal::AnalyticsClients
