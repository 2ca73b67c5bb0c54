#include "shell/shell_types.h"

#include "engine/core/fields/type_registry.h"

namespace Piecemeal {

void RegisterShellTypes(TypeRegistry& types) { types.Add<>(); }

}  // namespace Piecemeal
