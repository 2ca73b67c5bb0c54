/*
 * Hands two component classes to the type registry; content can only name those that are listed.
 */
#include "shell/level/shell_level_types.h"

#include "engine/core/fields/type_registry.h"
#include "shell/level/feedback_manager.h"
#include "shell/level/level_installer.h"

namespace Piecemeal {

void RegisterShellLevelTypes(TypeRegistry& types) {
  types.Add<Zuvel::LevelInstaller, Zuvel::FeedbackManager>();
}

}  // namespace Piecemeal
