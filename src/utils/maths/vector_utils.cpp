/*
 * Builds random vectors and grids, and packs two numbers into one key. The grids build on each
 * other: whole points are shifted to the centre, then divided by their reach.
 */
#include "utils/maths/vector_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.h"

namespace Piecemeal::Tessavine::Utils::VectorUtils {
namespace {

// The middle of the points, not of the cells: 3 by 2 points give (1, 0.5).
Vector2 GridCentre(int x, int y) { return (Vector2(x, y) - 1.f) / 2.f; }

}  // namespace

Vector3 RandomVector(float min, float max) {
  return Construct([=] { return Random::Range(min, max); });
}

Sequence<Vector2Int> Grid(int x, int y) {
  return Sequence<Vector2Int>([=]() -> Enumerator<Vector2Int> {
    for (Vector2Int point(0); point.x < x; ++point.x) {
      for (point.y = 0; point.y < y; ++point.y) co_yield point;
    }
  });
}

Sequence<Vector2> OffsetGrid(int x, int y) {
  return Select(Grid(x, y), [centre = GridCentre(x, y)](Vector2 point) { return point - centre; });
}

Sequence<Vector2> OffsetNormalGrid(int x, int y) {
  // A lone row or column would have a reach of 0; counting it as two makes that 0.5, and its
  // offset of 0 stays 0.
  const Vector2 reach = GridCentre(std::max(x, 2), std::max(y, 2));
  return Select(OffsetGrid(x, y), [reach](Vector2 point) { return point / reach; });
}

// Keys fill square shells, the larger number choosing the shell: (2, 3) gives 9 + 2 = 11 and (3,
// 2) gives 9 + 3 + 2 = 14.
uint64_t ElegantPair(uint32_t a, uint32_t b) { return a < b ? uint64_t{b} * b + a : uint64_t{a} * a + a + b; }

std::array<uint32_t, 2> ElegantReverse(uint64_t z) {
  // The root of the highest keys rounds up to 2^32, whose square does not fit.
  constexpr double kHighestRoot = std::numeric_limits<uint32_t>::max();
  auto root = static_cast<uint32_t>(std::min(std::sqrt(static_cast<double>(z)), kHighestRoot));
  // A large key can round up as a double and give a root one too high.
  if (uint64_t{root} * root > z) --root;

  const uint64_t rest = z - uint64_t{root} * root;
  // Key 11 has root 3 and rest 2, hence (2, 3); key 14 has rest 5, hence (3, 2).
  if (rest < root) return {static_cast<uint32_t>(rest), root};
  return {root, static_cast<uint32_t>(rest - root)};
}

}  // namespace Piecemeal::Tessavine::Utils::VectorUtils
