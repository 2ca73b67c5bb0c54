#include "engine/runtime/engine_types.h"

#include "engine/core/fields/type_registry.h"
#include "engine/inject/installer.h"

namespace Piecemeal {

void RegisterEngineTypes(TypeRegistry& types) {
  // Injection.
  types.Add<InstallerList>();
}

}  // namespace Piecemeal
