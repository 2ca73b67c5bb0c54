/*
 * Holds the path check and the placing helpers that the followers share; `PlaceOnPoint` expects an
 * index that is already in range.
 */
#include "path/followers/path_follower.h"

#include "engine/core/log.h"
#include "path/nodes/path.h"

namespace Piecemeal::Zuvel::PathCreator {

bool CheckPoints(Ref<Path> path, int count, const Component& follower) {
  if (path && path->PointCount() >= count) return true;
  Log::Error("{} cannot follow: {}", follower.Label(),
             path ? "its path has too few points" : "it has no path");
  return false;
}

void TurnUpOnto(Transform& target, const Vector3& up) {
  // Applied on the left because the correction is a world-space rotation, added to the one
  // `target` already has.
  target.SetRotation(FromToRotation(target.Up(), up) * target.Rotation());
}

void PlaceOnPoint(Transform& target, const Path& path, int index) {
  target.SetPosition(path.Positions().at(index));
  TurnUpOnto(target, path.Normals().at(index));
}

}  // namespace Piecemeal::Zuvel::PathCreator
