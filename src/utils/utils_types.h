#pragma once

namespace Piecemeal {

class TypeRegistry;

/// Makes the toolkit components and assets known to content.
void RegisterUtilsTypes(TypeRegistry& types);

}  // namespace Piecemeal
