/*
 * Rounds, turns and measures vectors, leaning on `VectorUtils` for the pairing keys. The inputs
 * are left unchanged, and each result is a new value.
 */
#include "utils/maths/vector_extensions.h"

#include <cmath>

#include "engine/core/random.h"
#include "utils/maths/vector_utils.h"

namespace Piecemeal::Tessavine::Utils::VectorExtensions {

Vector3Int RoundToInt(const Vector3& v) { return {RoundToInt(Vector2(v)), Piecemeal::RoundToInt(v.z)}; }

Vector2Int RoundToInt(const Vector2& v) { return {Piecemeal::RoundToInt(v.x), Piecemeal::RoundToInt(v.y)}; }

Vector2 Rotate(const Vector2& v, float degrees) {
  const float cosine = std::cos(degrees * kDegreesToRadians);
  const float sine = std::sin(degrees * kDegreesToRadians);
  // A quarter turn takes (1, 0) to (0, 1), up to rounding.
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

// The length is kept, so a zero vector stays zero.
Vector2 RandomDirection(const Vector2& v) { return Rotate(v, Random::Range(0, 360)); }

Rectangle Encapsulate(const Rectangle& rect, const Vector2& v) {
  const Vector2 min = glm::min(rect.min, v);
  // A rectangle at (0, 0) of size (2, 2) that takes in (3, -1) moves to (0, -1) and grows to (3,
  // 3).
  return {min, glm::max(rect.min + rect.size, v) - min};
}

uint64_t ElegantPair(const Vector2Int& v) {
  // Without this check the cast would turn -1 into 4294967295 and give the key of another pair.
  if (v.x < 0 || v.y < 0) throw OverflowError("A vector with a negative component has no pairing key");
  return VectorUtils::ElegantPair(static_cast<uint32_t>(v.x), static_cast<uint32_t>(v.y));
}

Vector2Int ElegantReverse(uint64_t z) {
  const auto [x, y] = VectorUtils::ElegantReverse(z);
  return {x, y};
}

}  // namespace Piecemeal::Tessavine::Utils::VectorExtensions
