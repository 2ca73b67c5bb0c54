#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace Piecemeal::Zuvel {

/// Places for the members of a group.
class Formations {
 public:
  /// Points on a level circle that has `number` ÷ `arcFactor` evenly spaced places, from the share
  /// `startOffset` of the way round to the place on the centre's left. None when `arcFactor` is 0.
  std::vector<Vector3> GetCirclePositionsAround(const Vector3& center, float radius, int number,
                                                float arcFactor, float startOffset) const;
};

}  // namespace Piecemeal::Zuvel
