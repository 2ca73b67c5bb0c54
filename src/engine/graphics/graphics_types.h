#pragma once

namespace Piecemeal {

class TypeRegistry;

/// Makes the components and assets that are drawn known to content.
void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace Piecemeal
