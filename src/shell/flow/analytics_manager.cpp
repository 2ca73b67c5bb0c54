/*
 * Turns level events into calls on the injected analytics hub. The three reports all pass through
 * `IsEnabled`, so they do nothing when there is no hub or when the settings switch analytics off.
 */
#include "shell/flow/analytics_manager.h"

#include "analytics/analytics_manager.h"
#include "engine/core/fields/type.h"
#include "engine/core/log.h"
#include "shell/settings/game_settings.h"

namespace Piecemeal::Zuvel {

void AnalyticsManager::Describe(Type<AnalyticsManager>& type) {
  type.InjectOptional(&AnalyticsManager::_gameSettings).Inject(&AnalyticsManager::_analyticsManager);
}

void AnalyticsManager::Initialize() const {
  if (!_gameSettings) Log::Info("_gameSettings is null");
}

void AnalyticsManager::LevelStarted(int level) const {
  // The hub takes the level as text, so level 12 goes out as "12".
  if (IsEnabled()) _analyticsManager->OnGameStarted(ToText(level));
}

void AnalyticsManager::LevelComplete(int level, int /*score*/) const {
  if (IsEnabled()) _analyticsManager->OnGameCompleted(ToText(level));
}

void AnalyticsManager::LevelFail(int level, int /*score*/) const {
  if (IsEnabled()) _analyticsManager->OnGameFailed(ToText(level));
}

bool AnalyticsManager::IsEnabled() const {
  return _analyticsManager && _gameSettings->moduleSettings.enableAnalytics;
}

}  // namespace Piecemeal::Zuvel
