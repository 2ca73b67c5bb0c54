/*
 * Keeps a copy of some spheres and answers, for those in use, whether the camera sees them and how
 * far off they are.
 */
#include "engine/graphics/culling_group.h"

#include "engine/core/errors.h"
#include "engine/graphics/camera.h"

namespace Piecemeal {

void CullingGroup::SetSpheres(std::span<const BoundingSphere> spheres) {
  _spheres.assign(spheres.begin(), spheres.end());
  _count = static_cast<int>(spheres.size());
}

// Spheres past the count stay stored, so a later call can bring them back.
void CullingGroup::SetSphereCount(int count) {
  if (count < 0 || count > std::ssize(_spheres)) throw ArgumentOutOfRangeError("The group has fewer spheres");
  _count = count;
}

bool CullingGroup::IsVisible(int index) const {
  // Looked up first, so a bad index raises even without a camera.
  const BoundingSphere& sphere = Sphere(index);
  // The frustum is made anew for every call and so follows the camera.
  return targetCamera && Frustum(targetCamera->ViewProjection()).Touches(sphere);
}

float CullingGroup::Distance(int index) const {
  const BoundingSphere& sphere = Sphere(index);
  return std::max(glm::distance(sphere.position, distanceReferencePoint) - sphere.radius, 0.f);
}

const BoundingSphere& CullingGroup::Sphere(int index) const {
  if (index < 0 || index >= _count) throw ArgumentOutOfRangeError("No sphere of that index is in use");
  return _spheres[static_cast<size_t>(index)];
}

}  // namespace Piecemeal
