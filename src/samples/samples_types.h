#pragma once

namespace Piecemeal {

class TypeRegistry;

/// Makes the sample components and assets known to content.
void RegisterSampleTypes(TypeRegistry& types);

}  // namespace Piecemeal
