#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/maths.h"
#include "utils/values/edit.h"

namespace Piecemeal::Tessavine::Utils {

using IntPair = std::pair<int, int>;

struct Rectangle {
  Vector2 min{0};
  Vector2 size{0};

  bool operator==(const Rectangle&) const = default;
};

/// A number does not fit the type that it has to be turned into.
struct OverflowError : Error {
  using Error::Error;
};

/// Copies of vectors with one component changed, and conversions between the kinds of vector.
namespace VectorExtensions {

Vector3 X(const Vector3& src, Edit<float> auto change) { return Edited(src, &Vector3::x, change); }
Vector3 Y(const Vector3& src, Edit<float> auto change) { return Edited(src, &Vector3::y, change); }
Vector3 Z(const Vector3& src, Edit<float> auto change) { return Edited(src, &Vector3::z, change); }
Vector2 X(const Vector2& src, Edit<float> auto change) { return Edited(src, &Vector2::x, change); }
Vector2 Y(const Vector2& src, Edit<float> auto change) { return Edited(src, &Vector2::y, change); }
Vector2Int X(const Vector2Int& src, Edit<int> auto change) { return Edited(src, &Vector2Int::x, change); }
Vector2Int Y(const Vector2Int& src, Edit<int> auto change) { return Edited(src, &Vector2Int::y, change); }
IntPair X(const IntPair& src, Edit<int> auto change) { return Edited(src, &IntPair::first, change); }
IntPair Y(const IntPair& src, Edit<int> auto change) { return Edited(src, &IntPair::second, change); }

/// Lays a screen or stick vector on the ground plane.
inline Vector3 XYtoXZ(const Vector2& src) { return {src.x, 0, src.y}; }
inline Vector3 XYtoXZ(const Vector3& src) { return {src.x, 0, src.y}; }
inline Vector2 XZtoXY(const Vector3& src) { return {src.x, src.z}; }

inline Vector3 ToV3(const Vector2& src) { return {src, 0}; }
inline Vector3 ToV3(float s) { return {s, s, s}; }
inline Vector3 ToV3(const IntPair& pair) { return {pair.first, pair.second, 0}; }
inline Vector3 ToXZV3(const IntPair& pair) { return {pair.first, 0, pair.second}; }
/// A 3D vector whose z is 0.
inline Vector3 ToV2(float s) { return {s, s, 0}; }
inline Vector2 ToV2(const std::pair<float, float>& pair) { return {pair.first, pair.second}; }

inline Vector3 ToXVector3(float s) { return {s, 0, 0}; }
inline Vector3 ToYVector3(float s) { return {0, s, 0}; }
inline Vector3 ToZVector3(float s) { return {0, 0, s}; }
inline Vector2 ToXVector2(float s) { return {s, 0}; }
inline Vector2 ToYVector2(float s) { return {0, s}; }

inline Vector3 ToVector3(const Vector3Int& v) { return v; }
inline Vector2 ToVector2(const Vector2Int& v) { return v; }
/// Halves go to the even neighbour.
Vector3Int RoundToInt(const Vector3& v);
Vector2Int RoundToInt(const Vector2& v);

/// Turns counter-clockwise.
Vector2 Rotate(const Vector2& v, float degrees);
/// Turns by a random angle.
Vector2 RandomDirection(const Vector2& v);
inline Vector2Int AddTuple(const Vector2Int& v, const IntPair& pair) {
  return v + Vector2Int(pair.first, pair.second);
}

/// The smallest rectangle that holds both.
Rectangle Encapsulate(const Rectangle& rect, const Vector2& v);

/// The key of `VectorUtils::ElegantPair`; a negative component raises `OverflowError`.
uint64_t ElegantPair(const Vector2Int& v);
Vector2Int ElegantReverse(uint64_t z);

}  // namespace VectorExtensions
}  // namespace Piecemeal::Tessavine::Utils
