#include "shell/settings/game_settings.h"

#include "engine/core/fields/type.h"
#include "shell/settings/player_utils.h"

namespace Piecemeal::Zuvel {

void ModuleSettings::Describe(Type<ModuleSettings>& type) {
  type.Field("enableAnalytics", &ModuleSettings::enableAnalytics);
}

void ModuleSettings::GetAnalytics() {
  enableAnalytics = PlayerUtils::IsDefineDirectiveExists(kAnalyticsDirective);
}

void ModuleSettings::UpdateAnalytics() const {
  if (enableAnalytics) {
    PlayerUtils::SetDefineDirective(kAnalyticsDirective);
  } else {
    PlayerUtils::RemoveDefineDirective(kAnalyticsDirective);
  }
}

void GameSettings::Describe(Type<GameSettings>& type) {
  type.Field("moduleSettings", &GameSettings::moduleSettings);
}

}  // namespace Piecemeal::Zuvel
