#include "shell/level/shell_level_types.h"

#include "engine/core/fields/type_registry.h"

namespace Piecemeal {

void RegisterShellLevelTypes(TypeRegistry& types) { types.Add<>(); }

}  // namespace Piecemeal
