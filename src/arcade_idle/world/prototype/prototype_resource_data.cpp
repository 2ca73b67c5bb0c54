/*
 * Registers the prototype kind's fields and picks its stage templates by the same rule as
 * `PlantResourceData`.
 */
#include "arcade_idle/world/prototype/prototype_resource_data.h"

#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::Selvoth::Resource {

void ResourceData::Describe(Type<ResourceData>& type) {
  type.Field("resourceId", &ResourceData::resourceId)
      .Field("unitPreviewSprite", &ResourceData::unitPreviewSprite)
      .Field("unitPreviewObject", &ResourceData::unitPreviewObject)
      .Field("cutSound", &ResourceData::cutSound)
      .Field("unitPrice", &ResourceData::unitPrice)
      .Field("unitReductionPerHit", &ResourceData::unitReductionPerHit)
      .Field("unitsPerResource", &ResourceData::unitsPerResource)
      .Field("resourceVisuals", &ResourceData::resourceVisuals);
}

// A vector of references to the derived set does not convert to one of base references, so
// `VisualAmong` takes the set type as a parameter. The result is empty for an unknown variation or
// a set without stages.
Ref<SceneObject> ResourceData::GetVisual(float value, int variation) const {
  return ArcadeIdle::Resource::VisualAmong(resourceVisuals, value, variation);
}

}  // namespace Piecemeal::Selvoth::Resource
