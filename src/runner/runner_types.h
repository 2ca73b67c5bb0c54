#pragma once

namespace Piecemeal {

class TypeRegistry;

/// Makes the runner components and assets known to content.
void RegisterRunnerTypes(TypeRegistry& types);

}  // namespace Piecemeal
