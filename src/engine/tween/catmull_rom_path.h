#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace Piecemeal {

/// A smooth line through waypoints, measured so that it can be travelled at an even speed.
class CatmullRomPath {
 public:
  static constexpr int kDefaultSamplesPerSegment = 10;

  /// More samples make the speed more even. Raises `ArgumentError` without a waypoint.
  explicit CatmullRomPath(std::vector<Vector3> waypoints, int samplesPerSegment = kDefaultSamplesPerSegment);

  /// The point after `share` of the length, clamped to 0..1.
  Vector3 PointAt(float share) const;

 private:
  /// Whole values of `position` are the waypoints.
  Vector3 Interpolate(float position) const;

  std::vector<Vector3> _waypoints;
  int _samplesPerSegment;
  std::vector<float> _distances;  ///< From the start to each sample.
};

}  // namespace Piecemeal
