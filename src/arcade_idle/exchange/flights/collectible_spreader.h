#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Resource {
class ResourceData;
}

namespace Piecemeal::ArcadeIdle::Trigger {
class CollectResourceTrigger;
}

namespace Piecemeal::ArcadeIdle::Helper {

/// A point on the ground plane of `source`, from 1 to `radius` + 2 away in a random direction.
Vector3 RandomLandingPoint(const Vector3& source, float radius);
/// Throws one pick-up of the kind in an arc; it can be taken once it has landed, a second later.
Ref<Trigger::CollectResourceTrigger> ThrowCollectible(const Resource::ResourceData& kind, const Vector3& from,
                                                      const Vector3& to, Ref<Transform> parent = {});

/// Throws pick-ups onto the ground around a point.
class CollectibleSpreader : public Component {
 public:
  static void Describe(Type<CollectibleSpreader>& type);

  Ref<Transform> parent;  ///< Receives the pick-ups.
  float radius = 1;

  /// Returns the pick-ups that it threw.
  std::vector<Ref<Trigger::CollectResourceTrigger>> SpitOutCollectible(
      int amount, const Vector3& from, Ref<Resource::ResourceData> resource) const;
  virtual Vector3 GetOutputPoint(const Vector3& source) const { return RandomLandingPoint(source, radius); }
};

}  // namespace Piecemeal::ArcadeIdle::Helper
