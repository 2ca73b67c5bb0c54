/*
 * Calls the registry's `Add` with an empty list of types.
 */
#include "utils/utils_types.h"

#include "engine/core/fields/type_registry.h"

namespace Piecemeal {

void RegisterUtilsTypes(TypeRegistry& types) { types.Add<>(); }

}  // namespace Piecemeal
