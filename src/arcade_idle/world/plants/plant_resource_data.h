#pragma once

#include <vector>

#include "arcade_idle/exchange/wallet/resource_data.h"

namespace Piecemeal {
class AudioClip;
}

namespace Piecemeal::ArcadeIdle::Resource {

/// The looks of one variation of a plant, from the least grown to the full one.
class ResourceVisualData : public Asset {
 public:
  static void Describe(Type<ResourceVisualData>& type);

  std::vector<Ref<SceneObject>> resourceVisuals;

  /// The template for a growth between 0 and 1; empty when there are none.
  Ref<SceneObject> GetVisual(float value) const;
};

/// A resource kind that grows on the map, and what it takes to harvest it.
class PlantResourceData : public ResourceData {
 public:
  static void Describe(Type<PlantResourceData>& type);

  Ref<AudioClip> cutSound;
  int unitReductionPerHit = 1;                           ///< What a hit of force 1 takes.
  int unitsPerResource = 1;                              ///< What a full plant holds.
  std::vector<Ref<ResourceVisualData>> resourceVisuals;  ///< One set for each variation.

  Ref<SceneObject> GetVisual(float value, int variation) const;
};

/// The template for a growth in the set of that variation; empty when there is no such set.
template <class StageSet>
Ref<SceneObject> VisualAmong(const std::vector<Ref<StageSet>>& sets, float value, int variation) {
  if (variation < 0 || variation >= std::ssize(sets) || !sets[variation]) return {};
  return sets[variation]->GetVisual(value);
}

}  // namespace Piecemeal::ArcadeIdle::Resource
