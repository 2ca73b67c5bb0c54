#include "samples/samples_types.h"

#include "engine/core/fields/type_registry.h"

namespace Piecemeal {

void RegisterSampleTypes(TypeRegistry& types) { types.Add<>(); }

}  // namespace Piecemeal
