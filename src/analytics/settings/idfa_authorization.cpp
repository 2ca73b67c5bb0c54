#include "analytics/settings/idfa_authorization.h"

#include <algorithm>

#include "framework/common/resource_instance.h"

namespace Piecemeal::Tessavine::Analytics::IdfaAuthorization {

void IdfaAuthorizationInfoContainer::Describe(Type<IdfaAuthorizationInfoContainer>& type) {
  type.Field("userTrackingUsageDescription", &IdfaAuthorizationInfoContainer::_userTrackingUsageDescription)
      .Field("skadNetworkIds", &IdfaAuthorizationInfoContainer::_skadNetworkIds);
}

Ref<IdfaAuthorizationInfoContainer> IdfaAuthorizationInfoContainer::Instance() {
  return Lite::Utils::CachedInstance<IdfaAuthorizationInfoContainer>();
}

Ref<IdfaAuthorizationInfoContainer> IdfaAuthorizationInfoContainer::GetOrCreateInstance() {
  return Lite::Utils::LoadOrCreateResource<IdfaAuthorizationInfoContainer>(
      "Tessavine/IdfaAuthorizationInfoContainer",
      "TESSAVINE ANALYTICS: There's no Idfa authorization info container. Creating a new one.");
}

void IdfaAuthorizationInfoContainer::AddNewItemsToSkadNetworkIds(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    if (!id.empty() && std::ranges::count(_skadNetworkIds, id) == 0) _skadNetworkIds.push_back(id);
  }
}

}  // namespace Piecemeal::Tessavine::Analytics::IdfaAuthorization
