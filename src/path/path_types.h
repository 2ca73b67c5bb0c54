#pragma once

namespace Piecemeal {

class TypeRegistry;

/// Makes the path components and assets known to content.
void RegisterPathTypes(TypeRegistry& types);

}  // namespace Piecemeal
