#include "analytics/analytics_types.h"

#include "analytics/boot/analytics_initializer.h"
#include "analytics/boot/analytics_installers.h"
#include "analytics/clients/stand_in_clients.h"
#include "analytics/settings/analytics_settings.h"
#include "analytics/settings/idfa_authorization.h"
#include "engine/core/fields/type_registry.h"

namespace Piecemeal {

void RegisterAnalyticsTypes(TypeRegistry& types) {
  using namespace Tessavine::Analytics;
  using namespace Bootstrap;
  types.Add<AnalyticsSettings, IdfaAuthorization::IdfaAuthorizationInfoContainer>();
  types.Add<AnalyticsInitializer, AnalyticsInitializerWrapper, AnalyticsInstaller,
            AnalyticsMainSceneInstaller>();
  types.Add<AnalyticsClients::GameAnalyticsClient>();
}

}  // namespace Piecemeal
