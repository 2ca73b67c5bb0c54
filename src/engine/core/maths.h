#pragma once

#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <numbers>

// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace Piecemeal {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline const Vector3 kZero{0, 0, 0};
inline const Vector3 kOne{1, 1, 1};
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};
inline const Quaternion kNoRotation{1, 0, 0, 0};

/// The lower bound is applied first, so crossed bounds are no error.
template <class T>
constexpr T Clamp(T value, T lowest, T highest) {
  return value < lowest ? lowest : value > highest ? highest : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}
/// Blends numbers, vectors or colours; `share` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
  return LerpUnclamped(from, to, Clamp01(share));
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps `value` into 0..length.
float Wrap(float value, float length);
float MoveTowards(float current, float target, float maxStep);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxStep);

/// The one way from a real number to an integer: truncates, saturates at the 32-bit range, NaN gives 0.
int ToInt(double value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);
/// A share from 0 to 1 as the nearest byte from 0 to 255. Beyond those it saturates, and NaN gives 0.
uint8_t UnitToByte(float share);

inline float SquaredLength(const Vector2& v) { return glm::dot(v, v); }
inline float SquaredLength(const Vector3& v) { return glm::dot(v, v); }
inline bool IsFinite(const Vector3& v) { return std::isfinite(v.x + v.y + v.z); }
inline bool IsFinite(const Quaternion& q) { return std::isfinite(q.x + q.y + q.z + q.w); }
/// The unit vector, or zero for a length of 1e-5 or less.
Vector2 Normalized(const Vector2& v);
Vector3 Normalized(const Vector3& v);
/// True when the two lie less than 1e-5 apart.
bool NearlyEqual(const Vector3& a, const Vector3& b);

/// Turns about z, then x, then y.
Quaternion FromEuler(const Vector3& degrees);
/// Each angle in 0..360.
Vector3 ToEuler(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// The rotation whose forward axis is `forward`; no rotation for a zero vector.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
/// The shortest turn that takes one direction to the other.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
/// Blends the short way round; `share` is clamped to 0..1.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float share);
float AngleBetween(const Quaternion& a, const Quaternion& b);

}  // namespace Piecemeal
