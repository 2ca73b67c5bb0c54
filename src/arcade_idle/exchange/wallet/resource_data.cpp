/*
 * Splits an amount into unit worths that add up without rounding loss, and describes and
 * instantiates a kind's unit model.
 */
#include "arcade_idle/exchange/wallet/resource_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "arcade_idle/exchange/stations/collect_resource_trigger.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Resource {

// `units` must be at least 1, since it divides. With total 121, units 100 and largest 1000, the
// magnitude is 9 and the step 1/1024, so 99 units carry 1239/1024 = 1.2099609375 and the last
// 1.2138671875.
Shares ShareOut(float total, int units, float largest) {
  // A float holds 24 bits; the four spare ones leave room for the amounts to grow while the units fly.
  constexpr int kExactBits = std::numeric_limits<float>::digits - 4;
  const int magnitude = std::ilogb(std::max({largest, total, 1.f}));
  // From 2^20 upwards the formula would give steps above 1; the cap keeps them at 1.
  const float step = std::min(1.f, std::ldexp(1.f, magnitude + 1 - kExactBits));
  const float worth = std::floor(total / static_cast<float>(units) / step) * step;
  return {worth, total - worth * static_cast<float>(units - 1)};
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
