/*
 * Walks an object towards one path point after another until the points run out, then raises the
 * end event. `Start` builds the path and sets the first destination, without which `Update` does
 * nothing; `_canMove` pauses the walk without losing the place.
 */
#include "path/followers/simple_path_follower.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "path/nodes/path.h"

namespace Piecemeal {

using Zuvel::PathCreator::Path;

void SimplePathFollower::Describe(Type<SimplePathFollower>& type) {
  type.Field("path", &SimplePathFollower::path)
      .Field("autoStart", &SimplePathFollower::autoStart)
      .Field("speed", &SimplePathFollower::speed)
      .Field("onEndReached", &SimplePathFollower::_onEndReached)
      .Operation("StartFollowPath", &SimplePathFollower::StartFollowPath)
      .Operation("StopFollowPath", &SimplePathFollower::StopFollowPath)
      .Operation("SetRelativePosition", &SimplePathFollower::SetRelativePosition);
}

float SimplePathFollower::RelativePosition() const {
  // `_index` equals the point count once the walk is over, so the result then is 1; with 20
  // points, index 5 gives 0.25.
  return path ? InverseLerp(0, static_cast<float>(path->PointCount()), static_cast<float>(_index)) : 0;
}

void SimplePathFollower::SetRelativePosition() {
  if (BuildPath(1)) PlaceOnPoint(transform(), *path, 0);
}

void SimplePathFollower::Start() {
  if (!BuildPath(2)) return;
  // The walk heads straight for the second point, which is why two points are required.
  _index = 1;
  _destinationPosition = path->Positions()[_index];
  _canMove = autoStart;
}

void SimplePathFollower::Update() {
  constexpr float kReachedWithin = 1;
  if (!_canMove || !_destinationPosition) return;
  // This frame still walks towards the point it has just reached, and stops on it rather than swing past.
  const Vector3 destination = *_destinationPosition;
  // Comparing squares avoids a square root.
  if (SquaredLength(destination - transform().Position()) < kReachedWithin * kReachedWithin) {
    AdvanceDestination();
  }
  transform().SetPosition(MoveTowards(transform().Position(), destination, speed * Time::Delta()));
}

bool SimplePathFollower::BuildPath(int pointCount) {
  if (!path) path = Scenes::Find<Path>();
  if (path) path->CreatePath();
  return CheckPoints(path, pointCount, *this);
}

void SimplePathFollower::AdvanceDestination() {
  if (path && ++_index < path->PointCount()) {
    _destinationPosition = path->Positions()[_index];
    return;
  }
  // Also reached when the path has gone, which ends the walk in the same way.
  _canMove = false;
  _onEndReached.Fire();
}

}  // namespace Piecemeal
