#pragma once

#include <array>
#include <concepts>
#include <cstdint>

#include "engine/core/maths.h"
#include "utils/sequences/sequence.h"

/// Makers of vectors and grids, and one key for a pair of numbers.
namespace Piecemeal::Tessavine::Utils::VectorUtils {

/// Calls `f` for x, then y, then z.
Vector3 Construct(std::invocable auto f) { return Vector3{f(), f(), f()}; }

Vector3 RandomVector(float min, float max);
inline Vector3 RandomVector(float max = 1) { return RandomVector(-max, max); }

/// The points from (0, 0) to (x - 1, y - 1), column by column.
Sequence<Vector2Int> Grid(int x, int y);
/// The same grid, centred on the origin.
Sequence<Vector2> OffsetGrid(int x, int y);
/// The centred grid, scaled to reach from -1 to 1; a lone row or column lies at 0.
Sequence<Vector2> OffsetNormalGrid(int x, int y);

/// A key that no other pair has.
uint64_t ElegantPair(uint32_t a, uint32_t b);
/// The pair that has the key `z`.
std::array<uint32_t, 2> ElegantReverse(uint64_t z);

}  // namespace Piecemeal::Tessavine::Utils::VectorUtils
