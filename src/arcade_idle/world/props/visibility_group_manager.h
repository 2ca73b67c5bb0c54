#pragma once

#include <vector>

#include "engine/graphics/culling_group.h"
#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Global {

/// A growing pool of bounding spheres that are tested against the main camera.
class VisibilityGroupManager : public Component {
 public:
  static void Describe(Type<VisibilityGroupManager>& type);

  int sphereCountAllocation = 1000;  ///< The pool's first size, and what it grows by.

  const CullingGroup& Group() const { return _group; }
  int Capacity() const { return static_cast<int>(_spheres.size()); }

  /// The index of a sphere that nobody else has.
  int ReserveSphere();
  /// Raises `ArgumentOutOfRangeError` for an index outside the pool.
  void SetPositionAndRadius(int index, const Vector3& position, float radius);
  void SetPosition(int index, const Vector3& position) { SetPositionAndRadius(index, position, 0); }
  void SetDistanceReferencePoint(const Vector3& position) { _group.distanceReferencePoint = position; }

 private:
  void OnWake() override;

  CullingGroup _group;
  std::vector<BoundingSphere> _spheres;
  int _currentIndex = 0;
};

}  // namespace Piecemeal::ArcadeIdle::Global
