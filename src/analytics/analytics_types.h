#pragma once

namespace Piecemeal {

class TypeRegistry;

/// Makes the analytics components and assets known to content.
void RegisterAnalyticsTypes(TypeRegistry& types);

}  // namespace Piecemeal
