/*
 * Registers the build number as a field and finds its container through the shared resource
 * helpers. `Instance` keeps one container for the run; `GetOrCreateInstance` bypasses that cache
 * and, when the resource is absent, makes a new container at each call.
 */
#include "framework/common/build_number_container.h"

#include "framework/common/resource_instance.h"

namespace Piecemeal::Tessavine::Lite::Utils {

void BuildNumberContainer::Describe(Type<BuildNumberContainer>& type) {
  type.Field("buildNumber", &BuildNumberContainer::_buildNumber);
}

Ref<BuildNumberContainer> BuildNumberContainer::Instance() { return CachedInstance<BuildNumberContainer>(); }

Ref<BuildNumberContainer> BuildNumberContainer::GetOrCreateInstance() {
  return LoadOrCreateResource<BuildNumberContainer>(
      "Tessavine/BuildNumber", "TESSAVINE LITE: There's no build number container. Creating a new one.");
}

}  // namespace Piecemeal::Tessavine::Lite::Utils
