/*
 * Registers the module's components and assets in one function, grouped by the folder that
 * declares them. The hub and the service wrappers are not listed, since the container creates
 * those and content does not refer to them here.
 */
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
  // boot
  types.Add<AnalyticsInitializer, AnalyticsInitializerWrapper, AnalyticsInstaller,
            AnalyticsMainSceneInstaller>();
  // clients
  types.Add<AnalyticsClients::GameAnalyticsClient>();
  // settings
  types.Add<AnalyticsSettings, IdfaAuthorization::IdfaAuthorizationInfoContainer>();
}

}  // namespace Piecemeal
