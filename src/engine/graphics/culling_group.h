#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/graphics/bounds.h"

namespace Piecemeal {

class Camera;

/// Bounding spheres that can be tested against a camera for visibility and distance.
class CullingGroup {
 public:
  Ref<Camera> targetCamera;
  /// Where distances are measured from.
  Vector3 distanceReferencePoint = kZero;

  /// Copies them, and puts all of them in use.
  void SetSpheres(std::span<const BoundingSphere> spheres);
  /// How many of them, from the first, are in use; raises `ArgumentOutOfRangeError` for more than it has.
  void SetSphereCount(int count);
  int SphereCount() const { return _count; }

  /// These raise `ArgumentOutOfRangeError` for a sphere that is not in use. Without a camera none is visible.
  bool IsVisible(int index) const;
  /// To the sphere's surface; 0 from inside it.
  float Distance(int index) const;

 private:
  const BoundingSphere& Sphere(int index) const;

  std::vector<BoundingSphere> _spheres;
  int _count = 0;
};

}  // namespace Piecemeal
