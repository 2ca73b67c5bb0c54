#include "arcade_idle/exchange/wallet/resource_data.h"

#include <cmath>

#include "arcade_idle/exchange/stations/collect_resource_trigger.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Resource {

float WithoutDrift(float amount) {
  constexpr float kLargestDrift = 0.002f;
  const float whole = std::round(amount);
  return std::abs(amount - whole) < kLargestDrift ? whole : amount;
}

void ResourceData::Describe(Type<ResourceData>& type) {
  type.Field("resourceId", &ResourceData::resourceId)
      .Field("unitPreviewSprite", &ResourceData::unitPreviewSprite)
      .Field("unitPreviewObject", &ResourceData::unitPreviewObject)
      .Field("unitCollectibleObject", &ResourceData::unitCollectibleObject);
}

Ref<SceneObject> ResourceData::MakeUnit(const Vector3& position) const {
  return Instantiate(unitPreviewObject, {.position = position, .rotation = kNoRotation});
}

}  // namespace Piecemeal::ArcadeIdle::Resource
