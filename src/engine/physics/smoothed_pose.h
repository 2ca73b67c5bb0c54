#pragma once

#include <cstdint>

#include "engine/scene/transform.h"

namespace Piecemeal {

/// A place and a rotation in world space.
struct RigidPose {
  static RigidPose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }
  static RigidPose Between(const RigidPose& from, const RigidPose& to, float share);

  /// Where `local`, given relative to this pose, lies in the world.
  RigidPose operator*(const RigidPose& local) const {
    return {position + rotation * local.position, rotation * local.rotation};
  }
  RigidPose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
  bool operator==(const RigidPose&) const = default;

  Vector3 position = kZero;
  Quaternion rotation = kNoRotation;
};

/// The poses that the last two physics steps gave an object, so that frames in between can show it on its
/// way. It tells its own writes to the transform from anybody else's.
class SmoothedPose {
 public:
  /// Comes to rest where `transform` is.
  void Reset(const Transform& transform);
  /// Takes over a position or rotation that somebody else has set, and says whether there was one.
  bool AdoptChanges(const Transform& transform);

  const RigidPose& Current() const { return _current; }
  void Advance(const RigidPose& next) { _previous = std::exchange(_current, next); }
  /// Puts `transform` at `share` of the way through the last step.
  void Show(Transform& transform, float share);

 private:
  RigidPose _previous;
  RigidPose _current;
  RigidPose _shown;
  uint32_t _shownVersion = 0;
};

}  // namespace Piecemeal
