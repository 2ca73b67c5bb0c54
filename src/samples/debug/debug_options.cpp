/*
 * Fills the debug panel with options that send test events, wipe the saved data and show the
 * version and build number. On waking, `DebugOptionsInitializer` hands its injected services to
 * the current `DebugOptions` and then lists the options. An action finds that object again when it
 * is used, so services handed over after the listing still count.
 */
#include "samples/debug/debug_options.h"

#include "analytics/analytics_manager.h"
#include "engine/core/fields/type.h"
#include "engine/core/log.h"
#include "engine/debug/debug_panel.h"
#include "engine/device/device.h"
#include "framework/common/build_number_container.h"
#include "framework/common/service_locator.h"
#include "framework/save/save_system.h"
#include "samples/analytics/test_events.h"

namespace Piecemeal {

using namespace Tessavine::Analytics::Samples;

namespace {

constexpr const char* kAnalyticsCategory = "Analytics Utils";
constexpr const char* kFrameworkCategory = "Framework Lite Utils";
constexpr float kTestScore = 100;

// Wraps a member function as an action for the panel. `Current()` is called inside the lambda,
// when the option is used and not when it is listed, so the panel holds no pointer to a
// `DebugOptions` that might be gone by then.
DebugOption::Action Calling(void (DebugOptions::*option)()) {
  return {[option] { (DebugOptions::Current().*option)(); }};
}

}  // namespace

void DebugOptions::AddAnalyticsDependencies(std::shared_ptr<Hub> analyticsManager) {
  Current()._analyticsManager = std::move(analyticsManager);
}

void DebugOptions::AddFrameworkLiteDependencies(std::shared_ptr<SaveSystem> saveSystem) {
  Current()._saveSystem = std::move(saveSystem);
}

void DebugOptions::ListIn(DebugPanel& panel) {
  using Self = DebugOptions;
  panel.Add({"SendGameStartEvent", kAnalyticsCategory, 2, Calling(&Self::SendGameStartEvent)});
  panel.Add({"SendGameCompletedEvent", kAnalyticsCategory, 2, Calling(&Self::SendGameCompletedEvent)});
  panel.Add({"SendGameFailedEvent", kAnalyticsCategory, 2, Calling(&Self::SendGameFailedEvent)});
  panel.Add({"SendCustomEvent", kAnalyticsCategory, 2, Calling(&Self::SendCustomEvent)});
  panel.Add({"SendCustomEventWithValue", kAnalyticsCategory, 2, Calling(&Self::SendCustomEventWithValue)});
  panel.Add({"RemoveAllSavedData", kFrameworkCategory, 1, Calling(&Self::RemoveAllSavedData)});
  panel.Add({"VersionNumber", kFrameworkCategory, 0, DebugOption::Value{VersionNumber}});
  // The version is text already and its function is passed as it is, but the build number is an
  // int and needs a lambda to convert it.
  panel.Add({"BuildNumber", kFrameworkCategory, 0, DebugOption::Value{[] { return ToText(BuildNumber()); }}});
}

void DebugOptions::SendGameStartEvent() {
  if (CheckHub()) _analyticsManager->OnGameStarted(kTestLevel);
}

void DebugOptions::SendGameCompletedEvent() {
  if (CheckHub()) _analyticsManager->OnGameCompleted(kTestScore, kTestLevel);
}

void DebugOptions::SendGameFailedEvent() {
  if (CheckHub()) _analyticsManager->OnGameFailed(kTestLevel);
}

void DebugOptions::SendCustomEvent() {
  if (CheckHub()) _analyticsManager->OnCustomEvent(kTestEvent);
}

void DebugOptions::SendCustomEventWithValue() {
  if (CheckHub()) _analyticsManager->OnCustomEvent(kTestValueEvent, kTestValue);
}

void DebugOptions::RemoveAllSavedData() {
  using Tessavine::Lite::AntiPattern::ServiceLocator;
  // The locator is asked only when nothing was handed over. It fills `_saveSystem` itself, so a
  // later call finds the service there and skips the search. If both ways fail, the option warns
  // and removes nothing.
  if (!_saveSystem && !ServiceLocator::Instance().TryGetService(_saveSystem)) {
    return Log::Warning("Save system not found");
  }
  _saveSystem->RemoveAllData();
}

std::string DebugOptions::VersionNumber() { return Device::ApplicationVersion(); }

int DebugOptions::BuildNumber() {
  return Tessavine::Lite::Utils::BuildNumberContainer::Instance()->BuildNumber();
}

// Warns and returns false without a hub, so that the senders skip their call instead of
// dereferencing null.
bool DebugOptions::CheckHub() const {
  if (!_analyticsManager) Log::Warning("Analytics manager not found");
  return _analyticsManager != nullptr;
}

void DebugOptionsInitializer::Describe(Type<DebugOptionsInitializer>& type) {
  using Self = DebugOptionsInitializer;
  type.Required("panel", &Self::panel).Inject(&Self::_analyticsManager).Inject(&Self::_saveSystem);
}

void DebugOptionsInitializer::OnWake() {
  DebugOptions::AddAnalyticsDependencies(_analyticsManager);
  DebugOptions::AddFrameworkLiteDependencies(_saveSystem);
  DebugOptions::ListIn(*panel);
}

}  // namespace Piecemeal
