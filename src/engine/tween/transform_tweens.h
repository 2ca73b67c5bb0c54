#pragma once

#include "engine/core/ref.h"
#include "engine/tween/catmull_rom_path.h"
#include "engine/tween/tween.h"

namespace Piecemeal {

class Transform;

enum class Axis { X, Y, Z };

/// How a rotation that is given in Euler angles is reached.
enum class RotateMode {
  Shortest,
  FullAngles,  ///< Each angle is counted through, so 720 degrees are two turns.
};

// Tweens whose target is a transform. Each starts from where the transform is when the delay is over, and
// raises `NullReferenceError` for an empty target. What is not called local is in world space.
namespace Tweens {

Tween Move(Ref<Transform> target, const Vector3& to, float seconds);
Tween LocalMove(Ref<Transform> target, const Vector3& to, float seconds);
/// Leaves the other two axes free for others to move.
Tween LocalMove(Ref<Transform> target, Axis axis, float to, float seconds);
/// One hop that rises `height` above the straight line.
Tween LocalJump(Ref<Transform> target, const Vector3& to, float height, float seconds);
Tween FollowPath(Ref<Transform> target, CatmullRomPath path, float seconds);

Tween Scale(Ref<Transform> target, const Vector3& to, float seconds);
Tween Scale(Ref<Transform> target, float to, float seconds);
/// Swells to `factor` times the scale that it has now and goes back, taking `seconds` each way.
Tween Swell(Ref<Transform> target, float factor, float seconds);

Tween Rotate(Ref<Transform> target, const Quaternion& to, float seconds);
Tween Rotate(Ref<Transform> target, const Vector3& degrees, float seconds,
             RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Ref<Transform> target, const Quaternion& to, float seconds);
Tween LocalRotate(Ref<Transform> target, const Vector3& degrees, float seconds,
                  RotateMode mode = RotateMode::Shortest);

/// Turns by `degrees` about the parent's axes, on top of whatever else turns the target.
Tween BlendLocalRotateBy(Ref<Transform> target, const Vector3& degrees, float seconds,
                         RotateMode mode = RotateMode::Shortest);
/// Knocks the target by `degrees` about its own axes and lets it swing back to rest, on top of whatever
/// else turns it. `vibration` is swings per second; `elasticity`, 0 to 1, is how far they pass the rest.
Tween BlendPunchRotation(Ref<Transform> target, const Vector3& degrees, float seconds, int vibration,
                         float elasticity);

}  // namespace Tweens
}  // namespace Piecemeal
