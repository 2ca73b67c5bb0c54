#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Piecemeal {

/// Finds a way for its object over the solid colliders as they stand, on a grid that it probes as it goes.
class PathSearch final : public Component {
 public:
  static void Describe(Type<PathSearch>& type);

  float cellSize = 0.5f;
  float radius = 0.4f;   ///< The room that the walker needs around it.
  float maxStep = 0.3f;  ///< The greatest rise or drop from one cell to the next.

  /// Points on the ground that lead from the object to `destination`; none when there is no way.
  std::vector<Vector3> FindPath(const Vector3& destination) const;
};

/// Walks its object along the ways that the `PathSearch` beside it finds.
class PathFollower final : public Component {
 public:
  static void Describe(Type<PathFollower>& type);

  Ref<PathSearch> search;  ///< The one on its object unless set.
  float speed = 3;         ///< Units per second.
  Event<> onArrived;

  /// Sets off; false, and it stands still, when there is no way.
  bool WalkTo(const Vector3& destination);
  void Stop() { _ahead.clear(); }
  bool IsWalking() const { return !_ahead.empty(); }

 private:
  void Validate() override;
  void Update() override;

  std::vector<Vector3> _ahead;  ///< The next point comes last.
};

}  // namespace Piecemeal
