#include "app/game_types.h"

#include "analytics/analytics_types.h"
#include "arcade_idle/arcade_idle_types.h"
#include "framework/framework_types.h"
#include "path/path_types.h"
#include "runner/runner_types.h"
#include "samples/samples_types.h"
#include "shell/level/shell_level_types.h"
#include "shell/shell_types.h"

namespace Piecemeal {

void RegisterGameTypes(TypeRegistry& types) {
  RegisterFrameworkTypes(types);
  RegisterAnalyticsTypes(types);
  RegisterShellTypes(types);
  RegisterArcadeIdleTypes(types);
  RegisterShellLevelTypes(types);
  RegisterRunnerTypes(types);
  RegisterPathTypes(types);
  RegisterSampleTypes(types);
}

}  // namespace Piecemeal
