#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Piecemeal::Zuvel::PathCreator {

class Path;

/// Something that moves along a path.
class IPathFollower {
 public:
  virtual ~IPathFollower() = default;

  virtual Event<>& OnEndReached() = 0;
  /// How far along it is, from 0 to 1.
  virtual float RelativePosition() const = 0;
  virtual void StopFollowPath() = 0;
  virtual void StartFollowPath() = 0;
};

/// Whether there is a path with at least `count` points; logs an error about `follower` when not.
bool CheckPoints(Ref<Path> path, int count, const Component& follower);
/// Turns `target` the short way, until its up direction lies along `up`.
void TurnUpOnto(Transform& target, const Vector3& up);
/// Stands `target` on the path's point of that index.
void PlaceOnPoint(Transform& target, const Path& path, int index);

}  // namespace Piecemeal::Zuvel::PathCreator
