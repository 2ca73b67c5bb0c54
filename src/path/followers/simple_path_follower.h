#pragma once

#include "path/followers/path_follower.h"

namespace Piecemeal {

/// Walks a path once, from wherever it stands, at a constant speed and without turning.
class SimplePathFollower : public Component, public Zuvel::PathCreator::IPathFollower {
 public:
  static void Describe(Type<SimplePathFollower>& type);

  Ref<Zuvel::PathCreator::Path> path;  ///< The first one in the scene when left empty.
  bool autoStart = true;
  float speed = 5;  ///< Units per second.

  Event<>& OnEndReached() override { return _onEndReached; }
  float RelativePosition() const override;
  void StopFollowPath() override { _canMove = false; }
  /// Goes on from where it stopped.
  void StartFollowPath() override { _canMove = true; }

  /// Rebuilds the path and stands on its first point.
  void SetRelativePosition();

 private:
  void Start() override;
  void Update() override;

  /// False, after an error line, when there is no path of at least `pointCount` points.
  bool BuildPath(int pointCount);
  void AdvanceDestination();

  std::optional<Vector3> _destinationPosition;  ///< None without a path that can be followed.
  int _index = 0;
  bool _canMove = false;
  Event<> _onEndReached;
};

}  // namespace Piecemeal
