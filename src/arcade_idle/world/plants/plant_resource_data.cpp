/*
 * Picks the template that a plant shows: the variation chooses a set, and the growth chooses a
 * stage in it.
 */
#include "arcade_idle/world/plants/plant_resource_data.h"

#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Resource {

void ResourceVisualData::Describe(Type<ResourceVisualData>& type) {
  type.Field("resourceVisuals", &ResourceVisualData::resourceVisuals);
}

Ref<SceneObject> ResourceVisualData::GetVisual(float value) const {
  if (resourceVisuals.empty()) return {};
  const int stages = static_cast<int>(resourceVisuals.size());
  // With four stages, a growth of 0.5 gives index 2. A growth of 1 gives 4, which the clamp brings
  // back to 3, the full stage.
  return resourceVisuals[Clamp(FloorToInt(static_cast<float>(stages) * value), 0, stages - 1)];
}

void PlantResourceData::Describe(Type<PlantResourceData>& type) {
  using Self = PlantResourceData;
  // The lower bound of 1 on `unitsPerResource` matters to `ResourceGrowable::Interact`, which
  // divides by it.
  type.MenuEntry("ArcadeIdle/ResourceData/Plant")
      .Base<ResourceData>()
      .Field("cutSound", &Self::cutSound)
      .Field("unitReductionPerHit", &Self::unitReductionPerHit)
      .Field("unitsPerResource", &Self::unitsPerResource, 1, std::numeric_limits<int>::max())
      .Field("resourceVisuals", &Self::resourceVisuals);
}

Ref<SceneObject> PlantResourceData::GetVisual(float value, int variation) const {
  return VisualAmong(resourceVisuals, value, variation);
}

}  // namespace Piecemeal::ArcadeIdle::Resource
