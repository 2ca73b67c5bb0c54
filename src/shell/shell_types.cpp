#include "shell/shell_types.h"

#include "engine/core/fields/type_registry.h"
#include "shell/feedback/sound_haptic_manager.h"
#include "shell/flow/analytics_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/settings/game_config.h"
#include "shell/settings/game_settings.h"
#include "shell/settings/general_settings.h"

namespace Piecemeal {

void RegisterShellTypes(TypeRegistry& types) {
  using namespace Zuvel;
  types.Add<FBAnalytics, GameManager>();
  types.Add<GameConfig, GameSettings, GeneralSettings>();
  types.Add<SoundHapticManager, Sounds::SoundManager, Sounds::SoundPlayer>();
}

}  // namespace Piecemeal
