/*
 * Works out a virtual camera's shot in two stages, position and then rotation, letting the
 * extensions on its object adjust the state after each. Two trails smooth the followed point and
 * the point looked at, and each remembers its target and how far it lags behind. Running cameras
 * are listed while enabled, and the rig composes them from that list.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_extension.h"
#include "engine/core/cast.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/running.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal {

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
  constexpr float kWidestView = 179;
  type.Field("priority", &VirtualCamera::priority)
      .Field("follow", &VirtualCamera::follow)
      .Field("lookAt", &VirtualCamera::lookAt)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("lookOffset", &VirtualCamera::lookOffset)
      .Field("followShare", &VirtualCamera::followShare)
      .Field("damping", &VirtualCamera::damping)
      .Field("lookDamping", &VirtualCamera::lookDamping)
      .Field("fieldOfView", &VirtualCamera::fieldOfView, 1, kWidestView)
      .Field("blendDuration", &VirtualCamera::blendDuration)
      .Operation(
          "SetPriority", +[](VirtualCamera& self, int value) { self.priority = value; })
      .Operation("Snap", &VirtualCamera::Snap);
}

void VirtualCamera::Snap() {
  // Each trail drops its lag on its next Advance, not here, so the jump shows when the shot is
  // next composed.
  _body.Snap();
  _aim.Snap();
}

void VirtualCamera::OnEnabled() {
  Snap();
  Running<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisabled() { Running<VirtualCamera>::Remove(*this); }

// A target that was destroyed leaves the shot as it was, where one that was never set leaves it to the
// object.
void VirtualCamera::Compose(bool isShown) {
  _state.fieldOfView = fieldOfView;
  if (follow) {
    // With a target at (4, 2, 6), a share of (1, 0, 1) and an offset of (0, 10, 0), the goal is
    // (4, 10, 6): the target's height has no effect.
    const Vector3 goal = follow->Position() * followShare + followOffset;
    _state.rawPosition = _body.Advance(follow, goal, damping, isShown);
  } else if (!_body.LostItsTarget()) {
    // Also reached when follow was cleared while its target lives on, since the trail checks its
    // own reference.
    _state.rawPosition = transform().Position();
  }
  Extend(CameraStage::Body);

  if (lookAt) {
    const Vector3 goal = lookAt->Position() * followShare + lookOffset;
    const Vector3 point = _aim.Advance(lookAt, goal, lookDamping.value_or(damping), isShown);
    // Uses the position after the Body extensions, so the view still points at the target when one
    // of them has moved the camera.
    _state.rotation = LookRotation(point - _state.rawPosition);
  } else if (!_aim.LostItsTarget()) {
    _state.rotation = transform().Rotation();
  }
  Extend(CameraStage::Aim);
}

void VirtualCamera::Extend(CameraStage stage) {
  // By index, because an extension may add or remove components.
  for (size_t i = 0; i < object().Components().size(); ++i) {
    auto* extension = CastTo<CameraExtension>(object().Components()[i].get());
    if (!extension || !extension->IsRunning()) continue;
    Guarded(extension, [&] { extension->AfterStage(*this, stage, _state, Time::Delta()); });
  }
}

Vector3 VirtualCamera::Trail::Advance(Ref<Transform> target, const Vector3& goal, const Vector3& lag,
                                      bool glideToNewTarget) {
  if (!_isPlaced || target != _target) {
    // Gliding keeps the trailing point where it was. With the goal at 10 and a lag of 2 the point
    // is at 8; a new goal of 30 makes the lag 22, and the point is still at 8. Otherwise the lag
    // is dropped and the point starts on the goal.
    _behind = _isPlaced && glideToNewTarget ? _behind + goal - _goal : kZero;
    _goal = goal;
    _target = target;
    _isPlaced = true;
  }
  // The exact result for a goal that moved evenly through the frame, so uneven frames cause no jitter.
  const float seconds = Time::Delta();
  for (int axis = 0; axis < Vector3::length(); ++axis) {
    // No lag on this axis means no trailing, and it keeps the divisions below away from zero.
    if (lag[axis] <= 0) {
      _behind[axis] = 0;
    } else if (seconds > 0) {
      // The lag that a steady goal ends up with: at 4 units per second and a lag of 0.5 seconds, 2
      // units. In a frame of 0.1 seconds the current lag covers 1 - e^-0.2 of the way there, about
      // 18 percent.
      const float settled = (goal[axis] - _goal[axis]) / seconds * lag[axis];
      _behind[axis] = LerpUnclamped(_behind[axis], settled, -std::expm1(-seconds / lag[axis]));
    }
  }
  _goal = goal;
  return goal - _behind;
}

}  // namespace Piecemeal
