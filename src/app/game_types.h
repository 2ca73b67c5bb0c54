#pragma once

namespace Piecemeal {

class TypeRegistry;

/// Makes the components and assets of every floor known to content.
void RegisterGameTypes(TypeRegistry& types);

}  // namespace Piecemeal
