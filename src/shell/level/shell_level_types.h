#pragma once

namespace Piecemeal {

class TypeRegistry;

/// Makes the level-scene components and assets known to content.
void RegisterShellLevelTypes(TypeRegistry& types);

}  // namespace Piecemeal
