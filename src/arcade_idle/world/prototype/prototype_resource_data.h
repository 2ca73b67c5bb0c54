#pragma once

#include <vector>

#include "arcade_idle/world/plants/plant_resource_data.h"

namespace Piecemeal::Selvoth::Resource {

/// The early prototype's set of stage templates.
class ResourceVisualData : public ArcadeIdle::Resource::ResourceVisualData {};

/// The early prototype's resource kind, which also has a price. The game's own kinds do not use it.
class ResourceData : public Asset {
 public:
  static void Describe(Type<ResourceData>& type);

  int resourceId = 0;
  Ref<Sprite> unitPreviewSprite;
  Ref<SceneObject> unitPreviewObject;
  Ref<AudioClip> cutSound;
  int unitPrice = 0;
  int unitReductionPerHit = 0;
  int unitsPerResource = 0;
  std::vector<Ref<ResourceVisualData>> resourceVisuals;

  Ref<SceneObject> GetVisual(float value, int variation) const;
};

}  // namespace Piecemeal::Selvoth::Resource
