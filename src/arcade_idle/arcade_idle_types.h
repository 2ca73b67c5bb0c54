#pragma once

namespace Piecemeal {

class TypeRegistry;

/// Makes the arcade-idle components and assets known to content.
void RegisterArcadeIdleTypes(TypeRegistry& types);

}  // namespace Piecemeal
