#pragma once

#include <optional>

#include "engine/camera/camera_state.h"
#include "engine/scene/component.h"

namespace Piecemeal {

/// A shot that the `CameraRig` may take. It never moves its own object.
class VirtualCamera : public Component {
 public:
  static void Describe(Type<VirtualCamera>& type);

  int priority = 0;              ///< The highest is live; of equals, the one enabled last.
  Ref<Transform> follow;         ///< Without one it stands where its object stands.
  Ref<Transform> lookAt;         ///< Without one it is turned as its object is.
  Vector3 followOffset = kZero;  ///< In world axes.
  Vector3 lookOffset = kZero;    ///< In world axes.
  Vector3 followShare = kOne;    ///< How much of each of its targets' world coordinates counts.
  Vector3 damping = kZero;       ///< The seconds by which it trails a moving target, for each world axis.
  std::optional<Vector3> lookDamping;  ///< The same for the point it looks at; `damping` when left out.
  float fieldOfView = 60;              ///< Vertical, in degrees.
  std::optional<float> blendDuration;  ///< Seconds of a blend to this camera, in place of the rig's.

  /// The shot of the last frame.
  const CameraState& State() const { return _state; }
  /// Skips the damping once, for a target that has jumped.
  void Snap();

 private:
  friend class CameraRig;

  /// A point that trails a target.
  class Trail {
   public:
    Vector3 Advance(Ref<Transform> target, const Vector3& goal, const Vector3& lag, bool glideToNewTarget);
    void Snap() { _isPlaced = false; }
    bool LostItsTarget() const { return _isPlaced && !_target; }

   private:
    Ref<Transform> _target;
    Vector3 _goal = kZero;
    Vector3 _behind = kZero;
    bool _isPlaced = false;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void Compose(bool isShown);
  void Extend(CameraStage stage);

  CameraState _state;
  Trail _body;
  Trail _aim;
};

}  // namespace Piecemeal
