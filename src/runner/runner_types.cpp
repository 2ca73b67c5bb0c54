#include "runner/runner_types.h"

#include "engine/core/fields/type_registry.h"

namespace Piecemeal {

void RegisterRunnerTypes(TypeRegistry& types) { types.Add<>(); }

}  // namespace Piecemeal
