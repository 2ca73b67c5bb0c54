#include "shell/level/shell_level_types.h"

#include "engine/core/fields/type_registry.h"
#include "shell/level/feedback_manager.h"

namespace Piecemeal {

void RegisterShellLevelTypes(TypeRegistry& types) { types.Add<Zuvel::FeedbackManager>(); }

}  // namespace Piecemeal
