#include "analytics/analytics_types.h"

#include "analytics/settings/analytics_settings.h"
#include "analytics/settings/idfa_authorization.h"
#include "engine/core/fields/type_registry.h"

namespace Piecemeal {

void RegisterAnalyticsTypes(TypeRegistry& types) {
  using namespace Tessavine::Analytics;
  types.Add<AnalyticsSettings, IdfaAuthorization::IdfaAuthorizationInfoContainer>();
}

}  // namespace Piecemeal
