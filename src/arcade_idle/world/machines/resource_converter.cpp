/*
 * Turns each finished drop into pick-ups thrown around the machine. `DropEnd` leads to
 * `SpitOutCollectible`, which records the gift, throws the pick-ups and then fires `OnSave`. A
 * repeated throw enters at `Throw` instead, so it is not recorded as a new gift.
 */
#include "arcade_idle/world/machines/resource_converter.h"

#include "arcade_idle/exchange/flights/collectible_spreader.h"
#include "arcade_idle/exchange/stations/collect_resource_trigger.h"
#include "arcade_idle/world/plants/resource_growable.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Colony {

void ResourceConverter::Describe(Type<ResourceConverter>& type) {
  using Self = ResourceConverter;
  type.Base<LandItem>()
      .Required("acceptableResource", &Self::acceptableResource)
      .Field("spreadFactor", &Self::spreadFactor)
      .Operation("DropStart", &Self::DropStart)
      .Operation("DropEnd", &Self::DropEnd)
      .Operation("SpitOutCollectible", &Self::SpitOutCollectible);
}

// Two different assets with the same id count as one kind. Both references are read without a
// test, so `kind` must be set.
bool ResourceConverter::CanReceiveFood(Ref<Resource::ResourceData> kind) const {
  return kind->resourceId == acceptableResource->resourceId;
}

Ref<Transform> ResourceConverter::GetInputTransform() const { return transform(); }

Vector3 ResourceConverter::GetOutputPoint(const Vector3& source) const {
  return Helper::RandomLandingPoint(source, spreadFactor);
}

int ResourceConverter::SpitOutCollectible() {
  const int count = GetCovertMultiplier();
  MarkGiven();
  Throw(count);
  OnSave.Fire();
  return count;
}

void ResourceConverter::Throw(int count) {
  const Vector3 source = GetSourcePosition();
  // All pick-ups of one throw leave from the same point, but each draws a landing point of its
  // own.
  for (int i = 0; i < count; ++i)
    Keep(*this, Helper::ThrowCollectible(*acceptableResource, source, GetOutputPoint(source)));
}

Vector3 ResourceConverter::GetSourcePosition() const { return transform().Position(); }

}  // namespace Piecemeal::ArcadeIdle::Colony
