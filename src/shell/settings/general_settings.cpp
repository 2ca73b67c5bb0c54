#include "shell/settings/general_settings.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/fields/type.h"
#include "engine/scene/scenes.h"

namespace Piecemeal::Zuvel {

void CustomPlayerSettings::Describe(Type<CustomPlayerSettings>& type) {
  type.Field("gameName", &CustomPlayerSettings::gameName)
      .Field("bundleIdentifier", &CustomPlayerSettings::bundleIdentifier)
      .Field("buildVersion", &CustomPlayerSettings::buildVersion);
}

void LevelSettings::Describe(Type<LevelSettings>& type) {
  type.Field("repeatFrom", &LevelSettings::repeatFrom).Field("totalLevels", &LevelSettings::totalLevels);
}

bool LevelSettings::Validate() {
  std::optional<int> highest;
  for (const std::string& scene : Scenes::BuildList()) {
    highest = std::max(highest, ParseInt(std::filesystem::path(scene).stem().string()));
  }
  totalLevels = highest.value_or(-1);
  return true;
}

void GeneralSettings::Describe(Type<GeneralSettings>& type) {
  type.Field("playerSettings", &GeneralSettings::playerSettings)
      .Field("levelSettings", &GeneralSettings::levelSettings);
}

}  // namespace Piecemeal::Zuvel
