/*
 * Tells the container where the analytics objects come from: the settings are a ready instance,
 * each service wrapper is bound to its interface, and the initializer is looked up in the scene.
 */
#include "analytics/boot/analytics_installers.h"

#include "analytics/analytics_manager.h"
#include "analytics/boot/analytics_initializer.h"
#include "analytics/services/service_wrappers.h"
#include "engine/inject/container.h"

namespace Piecemeal::Tessavine::Analytics::Bootstrap {

void AnalyticsInstaller::InstallBindings(Container& container) {
  container.BindInstance<AnalyticsSettings>(AnalyticsSettings::Instance());
  container.BindSingle<IGameAnalyticsWrapper, GameAnalyticsWrapper>();
  container.BindSingle<IFacebookWrapper, FacebookWrapper>();
  container.BindSingle<ITenjinWrapper, TenjinWrapper>();
  container.BindSingle<IAppsflyerWrapper, AppsflyerWrapper>();
  // The types after the first two are the parameters of the hub's constructor, in order, so a
  // change to that constructor must be made here too.
  container.BindSingle<AnalyticsManager, AnalyticsManager, Ref<AnalyticsSettings>,
                       std::shared_ptr<IGameAnalyticsWrapper>, std::shared_ptr<IFacebookWrapper>,
                       std::shared_ptr<ITenjinWrapper>, std::shared_ptr<IAppsflyerWrapper>>();
}

void AnalyticsMainSceneInstaller::InstallBindings(Container& container) {
  container.BindFromHierarchy<AnalyticsInitializer>();
}

}  // namespace Piecemeal::Tessavine::Analytics::Bootstrap
