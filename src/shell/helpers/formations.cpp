/*
 * Places points around a centre by stepping through evenly spaced angles in the horizontal plane.
 */
#include "shell/helpers/formations.h"

#include <cmath>

namespace Piecemeal::Zuvel {

std::vector<Vector3> Formations::GetCirclePositionsAround(const Vector3& center, float radius, int number,
                                                          float arcFactor, float startOffset) const {
  const float places = static_cast<float>(number) / arcFactor;
  if (!std::isfinite(places)) return {};

  std::vector<Vector3> points;
  const int last = CeilToInt(places);
  // With `number` 4, `arcFactor` 0.5 and `startOffset` 0.25 there are 8 places and `place` runs
  // from 2 to 7: six points, the last at angle 3π.
  for (int place = FloorToInt(startOffset / arcFactor * static_cast<float>(number)); place < last; ++place) {
    const float angle = 2 * kPi * static_cast<float>(place + 1) / places + kPi;
    points.push_back(center + radius * Vector3(std::cos(angle), 0, std::sin(angle)));
  }
  return points;
}

}  // namespace Piecemeal::Zuvel
