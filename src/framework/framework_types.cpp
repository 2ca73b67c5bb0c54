#include "framework/framework_types.h"

#include "engine/core/fields/type_registry.h"

namespace Piecemeal {

void RegisterFrameworkTypes(TypeRegistry& types) { types.Add<>(); }

}  // namespace Piecemeal
