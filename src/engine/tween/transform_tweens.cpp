/*
 * Builds tweens that write a transform's position, scale or rotation in each frame. Most read
 * their start value when the delay is over and then set an absolute value, so they overwrite what
 * others do to the same property. The last two instead remember the turn they added in the
 * previous frame and exchange only that, which lets them run together with other rotations. Shared
 * helpers take a getter and a setter, so that world and local variants follow the same steps.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace Piecemeal::Tweens {
namespace {

/// Blends one of a transform's vectors.
Tween Blend(Ref<Transform> target, auto get, auto set, const Vector3& to, float seconds) {
  const auto read = [target, get] { return std::invoke(get, *target); };
  return Value(*target, read, to, seconds,
               [target, set](const Vector3& value) { std::invoke(set, *target, value); });
}

// `glm::slerp` negates one end when the two quaternions lie more than half a turn apart, so the
// motion takes the shorter arc. The outer lambda runs when the delay is over, and only then is
// `from` read.
Tween TurnShortWay(Ref<Transform> target, auto get, auto set, const Quaternion& to, float seconds) {
  return Tween::Start(*target, seconds, [=]() -> Tween::Motion {
    return [=, from = std::invoke(get, *target)](float share) {
      std::invoke(set, *target, glm::slerp(from, to, share));
    };
  });
}

Tween TurnToAngles(Ref<Transform> target, auto get, auto set, const Vector3& degrees, float seconds,
                   RotateMode mode) {
  if (mode == RotateMode::Shortest) return TurnShortWay(target, get, set, FromEuler(degrees), seconds);
  // Blends the three angles as plain numbers, so going from 0 to 720 passes 360 halfway and makes
  // two turns. A quaternion goal could not tell 720 degrees from none.
  const auto read = [target, get] { return ToEuler(std::invoke(get, *target)); };
  return Value(*target, read, degrees, seconds,
               [target, set](const Vector3& angles) { std::invoke(set, *target, FromEuler(angles)); });
}

/// How far a punch has pushed after `share` of its time: each swing is weaker than the last.
float PunchStrength(float share, int swings, float elasticity) {
  // The push at the end of each swing: odd ones go out, even ones pass the rest by `elasticity`,
  // and the first and last points are at rest. Four swings at elasticity 0.5 give 0, 1, -0.375,
  // 0.5, 0.
  const auto turningPoint = [&](int swing) {
    if (swing <= 0 || swing >= swings) return 0.f;
    const float strength = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
    return swing % 2 == 1 ? strength : -strength * elasticity;
  };
  const float position = Clamp01(share) * static_cast<float>(swings);
  const int swing = FloorToInt(position);
  // `InOutSine` has no speed at either end, so the push slows into each turning point and leaves
  // it without a jerk. At a share of 1 both points lie at or past the last swing, so the result is
  // 0.
  return Lerp(turningPoint(swing), turningPoint(swing + 1),
              Eased(Ease::InOutSine, position - static_cast<float>(swing)));
}

}  // namespace

Tween Move(Ref<Transform> target, const Vector3& to, float seconds) {
  return Blend(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween LocalMove(Ref<Transform> target, const Vector3& to, float seconds) {
  return Blend(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween LocalMove(Ref<Transform> target, Axis axis, float to, float seconds) {
  // Relies on `Axis` listing X, Y, Z in the order of the vector's components.
  const int index = static_cast<int>(axis);
  const auto read = [target, index] { return target->LocalPosition()[index]; };
  return Value(*target, read, to, seconds, [target, index](float value) {
    // The position is read afresh in each frame and only one component is changed, so tweens on
    // different axes do not undo each other.
    Vector3 position = target->LocalPosition();
    position[index] = value;
    target->SetLocalPosition(position);
  });
}

Tween LocalJump(Ref<Transform> target, const Vector3& to, float height, float seconds) {
  return Tween::Start(*target, seconds, [=]() -> Tween::Motion {
    return [=, from = target->LocalPosition()](float share) {
      // The factor 4 * share * (1 - share) is 0 at both ends and 1 in the middle, so the peak is
      // exactly `height`. Beyond a share of 1 it turns negative, so an overshooting ease dips
      // below the line.
      target->SetLocalPosition(LerpUnclamped(from, to, share) + kUp * (height * 4 * share * (1 - share)));
    };
  });
}

Tween FollowPath(Ref<Transform> target, CatmullRomPath path, float seconds) {
  // The blend runs over the share of the path, not from the current position: the first step puts
  // the target at the path's start. `PointAt` clamps, so an overshooting ease stops at the path's
  // ends.
  return Value(*target, 0.f, 1.f, seconds,
               [target, path = std::move(path)](float share) { target->SetPosition(path.PointAt(share)); });
}

Tween Scale(Ref<Transform> target, const Vector3& to, float seconds) {
  return Blend(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Scale(Ref<Transform> target, float to, float seconds) { return Scale(target, Vector3(to), seconds); }

Tween Swell(Ref<Transform> target, float factor, float seconds) {
  // The goal is computed from the scale at the time of the call, while the start is read after the
  // delay. The second loop runs back to that start, so a factor of 1.2 goes from 1 to 1.2 and back
  // to 1.
  return Scale(target, target->LocalScale() * factor, seconds).SetLoops(2, LoopType::ThereAndBack);
}

Tween Rotate(Ref<Transform> target, const Quaternion& to, float seconds) {
  return TurnShortWay(target, &Transform::Rotation, &Transform::SetRotation, to, seconds);
}

Tween Rotate(Ref<Transform> target, const Vector3& degrees, float seconds, RotateMode mode) {
  return TurnToAngles(target, &Transform::Rotation, &Transform::SetRotation, degrees, seconds, mode);
}

Tween LocalRotate(Ref<Transform> target, const Quaternion& to, float seconds) {
  return TurnShortWay(target, &Transform::LocalRotation, &Transform::SetLocalRotation, to, seconds);
}

Tween LocalRotate(Ref<Transform> target, const Vector3& degrees, float seconds, RotateMode mode) {
  return TurnToAngles(target, &Transform::LocalRotation, &Transform::SetLocalRotation, degrees, seconds,
                      mode);
}

Tween BlendLocalRotateBy(Ref<Transform> target, const Vector3& degrees, float seconds, RotateMode mode) {
  // Brings an angle into -180..180: 270 becomes -90, and 720 becomes 0.
  const auto shortWay = [](float angle) { return std::remainder(angle, 360.f); };
  const Vector3 angles = mode == RotateMode::Shortest
                             ? Vector3(shortWay(degrees.x), shortWay(degrees.y), shortWay(degrees.z))
                             : degrees;
  return Tween::Start(*target, seconds, [=]() -> Tween::Motion {
    return [=, applied = kNoRotation](float share) mutable {
      const Quaternion turn = FromEuler(angles * share);
      // Takes off the turn added in the last frame and puts on the new one. Multiplying from the
      // left turns about the parent's axes; the conjugate is the inverse because rotations are
      // unit quaternions.
      target->SetLocalRotation(turn * glm::conjugate(applied) * target->LocalRotation());
      applied = turn;
    };
  });
}

Tween BlendPunchRotation(Ref<Transform> target, const Vector3& degrees, float seconds, int vibration,
                         float elasticity) {
  constexpr int kOutAndBack = 2;
  // Ten swings per second over half a second make 5. With fewer than 2 there would be no turning
  // point between the resting ends, and nothing would move.
  const int swings = std::max(kOutAndBack, FloorToInt(static_cast<float>(vibration) * seconds));
  const auto begin = [=]() -> Tween::Motion {
    return [=, applied = kNoRotation](float share) mutable {
      const Quaternion turn = FromEuler(degrees * PunchStrength(share, swings, Clamp01(elasticity)));
      // The same exchange as in `BlendLocalRotateBy`, but multiplied from the right, which turns
      // about the target's own axes.
      target->SetLocalRotation(target->LocalRotation() * glm::conjugate(applied) * turn);
      applied = turn;
    };
  };
  // `PunchStrength` eases each swing itself; the default ease on top would crowd the swings
  // towards the start.
  return Tween::Start(*target, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace Piecemeal::Tweens
