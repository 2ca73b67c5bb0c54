#include "arcade_idle/arcade_idle_types.h"

#include "engine/core/fields/type_registry.h"

namespace Piecemeal {

void RegisterArcadeIdleTypes(TypeRegistry& types) { types.Add<>(); }

}  // namespace Piecemeal
