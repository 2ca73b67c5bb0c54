#include "engine/physics/smoothed_pose.h"

namespace Piecemeal {
namespace {

// Above what rounding does to a pose on its way through a parent's space.
constexpr float kLeastChange = 2e-4f;

}  // namespace

RigidPose RigidPose::Between(const RigidPose& from, const RigidPose& to, float share) {
  if (share >= 1 || from == to) return to;
  const Quaternion nearer = glm::dot(from.rotation, to.rotation) < 0 ? -from.rotation : from.rotation;
  return {LerpUnclamped(from.position, to.position, share),
          glm::normalize(nearer * (1 - share) + to.rotation * share)};
}

void SmoothedPose::Reset(const Transform& transform) {
  const RigidPose pose = RigidPose::Of(transform);
  // Where a spoilt animation has left no number, the body starts from the origin rather than spoil the world.
  _previous = _current = _shown = {IsFinite(pose.position) ? pose.position : kZero,
                                   IsFinite(pose.rotation) ? pose.rotation : kNoRotation};
  _shownVersion = transform.Version();
}

bool SmoothedPose::AdoptChanges(const Transform& transform) {
  if (std::exchange(_shownVersion, transform.Version()) == transform.Version()) return false;
  const RigidPose now = RigidPose::Of(transform);
  const bool moved = glm::distance(now.position, _shown.position) > kLeastChange;
  const bool turned = glm::length(now.rotation - _shown.rotation) > kLeastChange;
  if (moved) _previous.position = _current.position = _shown.position = now.position;
  if (turned) _previous.rotation = _current.rotation = _shown.rotation = now.rotation;
  return moved || turned;
}

void SmoothedPose::Show(Transform& transform, float share) {
  const RigidPose pose = RigidPose::Between(_previous, _current, share);
  if (pose == _shown && transform.Version() == _shownVersion) return;
  transform.SetPosition(pose.position);
  transform.SetRotation(pose.rotation);
  _shown = pose;
  _shownVersion = transform.Version();
}

}  // namespace Piecemeal
