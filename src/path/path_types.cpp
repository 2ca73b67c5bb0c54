#include "path/path_types.h"

#include "engine/core/fields/type_registry.h"

namespace Piecemeal {

void RegisterPathTypes(TypeRegistry& types) { types.Add<>(); }

}  // namespace Piecemeal
