#pragma once

namespace Piecemeal {

class TypeRegistry;

/// Makes the engine's own components and assets known to content.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Piecemeal
