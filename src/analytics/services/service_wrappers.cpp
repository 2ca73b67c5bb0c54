/*
 * Translates the providers' calls into client calls: optional values choose between overloads, and
 * the settings supply the keys and the logging switch. The order within each `Initialize` matters,
 * since a user id or a consent choice is given to the client before it connects or starts.
 * Facebook's first start is the one that finishes later, through a callback.
 */
#include "analytics/services/service_wrappers.h"

#include "analytics/clients/stand_in_clients.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Piecemeal::Tessavine::Analytics {
namespace {

using namespace AnalyticsClients;

constexpr const char* kGameAnalyticsObjectName = "GameAnalytics";
constexpr std::string_view kFirstLaunchKey = "Game:FirstLaunch";
constexpr std::string_view kFirstLaunchTimeKey = "Game:FirstLaunchTime";
constexpr std::string_view kCurrentConversionKey = "Game:CurrentConversion";
constexpr int kFirstConversion = 1;

}  // namespace

void GameAnalyticsWrapper::Initialize(const std::string& customUserId) {
  // Inactive objects are searched too, so a client on a disabled object is reused and no second
  // one is made. Found or created, the object ends up with the same name.
  if (const Ref<GameAnalyticsClient> client = Scenes::Find<GameAnalyticsClient>(Inactive::Include)) {
    client->object().SetName(kGameAnalyticsObjectName);
  } else {
    SceneObject::Create(kGameAnalyticsObjectName)->AddComponent<GameAnalyticsClient>();
  }
  // The GameAnalytics SDK takes a custom user id only before it is initialised, so these two calls
  // cannot be swapped.
  GameAnalyticsClient::SetCustomUserId(customUserId);
  GameAnalyticsClient::Initialize();
}

void GameAnalyticsWrapper::SendProgressEvent(GAProgression status, const std::string& progress,
                                             std::optional<int> score) {
  if (score) {
    // The enumerator's number is passed on as it is, so `GAProgression` must keep to the client's
    // codes: 1 for a start, 2 for a completion, 3 for a failure.
    GameAnalyticsClient::ProgressionEvent(static_cast<int>(status), progress, *score);
  } else {
    GameAnalyticsClient::ProgressionEvent(static_cast<int>(status), progress);
  }
}

void GameAnalyticsWrapper::SendDesignEvent(const std::string& eventName, std::optional<float> eventValue) {
  // Presence decides, not the amount: a value of 0 is still sent, as 0.
  if (eventValue) {
    GameAnalyticsClient::DesignEvent(eventName, *eventValue);
  } else {
    GameAnalyticsClient::DesignEvent(eventName);
  }
}

void FacebookWrapper::Describe(Type<FacebookWrapper>& type) {
  type.Inject(&FacebookWrapper::_analyticsSettings);
}

void FacebookWrapper::Initialize() {
  if (FacebookClient::IsInitialized()) {
    FacebookClient::ActivateApp();
  } else {
    // The callback holds a bare `this`; given `_lifetime`, the client skips the callback once the
    // wrapper is gone.
    FacebookClient::Initialize(_lifetime, [this] { InitCallback(); });
  }
}

void FacebookWrapper::InitCallback() const {
  if (FacebookClient::IsInitialized()) {
    FacebookClient::ActivateApp();
  } else if (_analyticsSettings->LoggingEnabled()) {
    Log::Warning("TESSAVINE ANALYTICS: Failed to Initialize the Facebook SDK");
  }
}

void TenjinWrapper::Describe(Type<TenjinWrapper>& type) {
  type.Inject(&TenjinWrapper::_saveSystem).Inject(&TenjinWrapper::_analyticsSettings);
}

void TenjinWrapper::Initialize(bool consentGiven) {
  const TenjinClient instance = TenjinClient::GetInstance(_analyticsSettings->TenjinApiKey());
  // The choice is passed on before `Connect`, which runs either way: a refusal reaches the service
  // as an opt-out and does not stop the start.
  if (consentGiven) {
    instance.OptIn();
  } else {
    instance.OptOut();
  }
  instance.SetAppStoreType(TenjinClient::AppStoreType::GooglePlay);
  instance.Connect();
}

void TenjinWrapper::UpdateConversionValue(const TenjinClient& instance) {
  using Lite::Utils::SaveMode;
  if (_saveSystem->GetValue(kFirstLaunchKey, false)) return;
  _saveSystem->SetValue(kFirstLaunchKey, true, SaveMode::Force);
  _saveSystem->SetValue(kCurrentConversionKey, kFirstConversion, SaveMode::Force);
  _saveSystem->SetValue(kFirstLaunchTimeKey, Lite::Utils::DateTime::Now(), SaveMode::Force);
  instance.SetConversionValue(kFirstConversion);
  instance.SendEvent("cv_1");
}

void AppsflyerWrapper::Describe(Type<AppsflyerWrapper>& type) {
  type.Inject(&AppsflyerWrapper::_analyticsSettings);
}

void AppsflyerWrapper::Initialize(const std::string& customUserId) {
  AppsflyerClient::SetDebug(_analyticsSettings->LoggingEnabled());
  // The user id, like the debug switch, is set before `Start`, so that it already holds for the
  // first session.
  AppsflyerClient::SetCustomerUserId(customUserId);
  AppsflyerClient::Initialize(_analyticsSettings->AppsflyerDevKey(), _analyticsSettings->ItunesAppId());
  AppsflyerClient::Start();
}

}  // namespace Piecemeal::Tessavine::Analytics
