#pragma once

namespace Piecemeal {

class TypeRegistry;

/// Makes the framework components and assets known to content.
void RegisterFrameworkTypes(TypeRegistry& types);

}  // namespace Piecemeal
