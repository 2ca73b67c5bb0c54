#pragma once

namespace Piecemeal {

class TypeRegistry;

/// Makes the shell components and assets known to content.
void RegisterShellTypes(TypeRegistry& types);

}  // namespace Piecemeal
