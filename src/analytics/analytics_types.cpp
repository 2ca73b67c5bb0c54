#include "analytics/analytics_types.h"

#include "engine/core/fields/type_registry.h"

namespace Piecemeal {

void RegisterAnalyticsTypes(TypeRegistry& types) { types.Add<>(); }

}  // namespace Piecemeal
