/*
 * Hands out sphere indices in rising order and passes the spheres to a culling group. Callers
 * reserve an index first and then place its sphere, and only placing updates the group.
 */
#include "arcade_idle/world/props/visibility_group_manager.h"

#include "engine/core/errors.h"
#include "engine/core/fields/type.h"
#include "engine/graphics/camera.h"

namespace Piecemeal::ArcadeIdle::Global {

void VisibilityGroupManager::Describe(Type<VisibilityGroupManager>& type) {
  using Self = VisibilityGroupManager;
  constexpr int kLargestAllocation = 1'000'000;
  type.Field("sphereCountAllocation", &Self::sphereCountAllocation, 1, kLargestAllocation)
      .Operation("SetDistanceReferencePoint", &Self::SetDistanceReferencePoint);
}

void VisibilityGroupManager::OnWake() {
  _group.targetCamera = Camera::Main();
  _spheres.resize(sphereCountAllocation);
}

int VisibilityGroupManager::ReserveSphere() {
  const int index = _currentIndex++;
  // Keeps at least `index` + 2 spheres, which is the count that `SetPositionAndRadius` reports.
  // With 1000 spheres, reserving index 998 grows the pool to 2000.
  if (index + 2 >= Capacity()) _spheres.resize(_spheres.size() + sphereCountAllocation);
  return index;
}

void VisibilityGroupManager::SetPositionAndRadius(int index, const Vector3& position, float radius) {
  if (index < 0 || index >= Capacity()) throw ArgumentOutOfRangeError("There is no sphere " + ToText(index));
  _spheres[index] = {position, radius};
  _group.SetSpheres(_spheres);
  _group.SetSphereCount(_currentIndex + 1);
}

}  // namespace Piecemeal::ArcadeIdle::Global
