/*
 * Scalar, vector and rotation helpers that give defined results for awkward input such as zero
 * vectors or opposite directions. Normalising returns an exact zero for very short vectors, and
 * the rotation functions test for that zero.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Piecemeal {
namespace {

constexpr float kShortestLength = 1e-5f;
constexpr float kFullTurn = 360;

template <class Vector>
Vector UnitOrZero(const Vector& v) {
  const float length = glm::length(v);
  return length > kShortestLength ? v / length : Vector(0);
}

Vector3 AnyPerpendicular(const Vector3& unit) {
  // The cross product fades as its inputs align, so a vector close to the z axis is crossed with x
  // instead.
  return Normalized(glm::cross(std::abs(unit.z) < 0.9f ? kForward : kRight, unit));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Wrap(float value, float length) {
  // `floor` also handles negatives: -90 in 360 gives -90 + 360 = 270. The clamp catches rounding
  // just outside the range.
  return Clamp(value - std::floor(value / length) * length, 0.f, length);
}

float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxStep) {
  const float distance = glm::distance(current, target);
  // The separate zero test stops a division by zero when `maxStep` is negative.
  return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN would pass through the clamp, and casting it is undefined.
  if (std::isnan(value)) return 0;
  // Clamped while still a double, because an out-of-range cast is undefined: 3e9 gives 2147483647.
  return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(float value) { return ToInt(std::floor(value)); }
int CeilToInt(float value) { return ToInt(std::ceil(value)); }
int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }

uint8_t UnitToByte(float share) {
  // NaN fails `share > 0` and gives 0. Adding 0.5 makes the cast round: 0.5 becomes 127.5 + 0.5 =
  // 128.
  return static_cast<uint8_t>(share > 0 ? std::min(share, 1.f) * 255 + 0.5f : 0);
}

Vector2 Normalized(const Vector2& v) { return UnitOrZero(v); }
Vector3 Normalized(const Vector3& v) { return UnitOrZero(v); }

bool NearlyEqual(const Vector3& a, const Vector3& b) {
  return SquaredLength(a - b) < kShortestLength * kShortestLength;
}

Quaternion FromEuler(const Vector3& degrees) {
  const Vector3 radians = degrees * kDegreesToRadians;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(const Quaternion& rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The third column is the turned forward axis, and this is its horizontal length. Near zero, the
  // heading can't be read from it.
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vector3 radians{std::atan2(-axes[2].y, level), 0, 0};
  if (level > 1e-4f) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, y and z turn about the same line; y takes all of it.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  Vector3 degrees = radians * kRadiansToDegrees;
  for (int axis = 0; axis < 3; ++axis) {
    const float wrapped = Wrap(degrees[axis], kFullTurn);
    // A tiny negative angle wraps to almost 360; it is reported as 0.
    degrees[axis] = wrapped > kFullTurn - 1e-4f ? 0 : wrapped;
  }
  return degrees;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  const Vector3 x = Normalized(glm::cross(up, z));
  // With `up` along `forward` there is no sideways axis, so `up` is ignored.
  if (x == kZero) return FromToRotation(kForward, z);
  // The up axis is rebuilt from the other two, as `up` need not be perpendicular to `forward`.
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = Normalized(from);
  const Vector3 b = Normalized(to);
  const float cosine = glm::dot(a, b);
  // For opposite directions the quaternion below shrinks to zero, so a half turn about any
  // perpendicular is used.
  if (cosine < -0.999999f) return AngleAxis(kFullTurn / 2, AnyPerpendicular(a));
  // Normalising halves the angle without trigonometry: at 90 degrees, 1 and a cross product of
  // length 1 become 0.707 each, a 45-degree half angle. A zero vector gives no rotation.
  return glm::normalize(Quaternion(1 + cosine, glm::cross(a, b)));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float share) {
  return glm::normalize(glm::slerp(from, to, Clamp01(share)));
}

float AngleBetween(const Quaternion& a, const Quaternion& b) {
  const Quaternion turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same turn; `abs` picks the shorter, so the result is 0
  // to 180.
  return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

}  // namespace Piecemeal
