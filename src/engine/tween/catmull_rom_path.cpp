/*
 * Joins waypoints with a spline and keeps a table of running lengths, so that a share of the
 * length can be turned back into a place on the curve. The constructor fills the table once by
 * adding up straight chords between samples. `PointAt` then searches the table, and both evaluate
 * the curve through `Interpolate`.
 */
#include "engine/tween/catmull_rom_path.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/spline.hpp>

#include "engine/core/errors.h"

namespace Piecemeal {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> waypoints, int samplesPerSegment)
    : _waypoints(std::move(waypoints)), _samplesPerSegment(std::max(samplesPerSegment, 1)), _distances{0} {
  if (_waypoints.empty()) throw ArgumentError("A path needs at least one waypoint");
  // Three waypoints at 10 samples per segment give 20 steps, so 21 distances with the initial 0. A
  // single waypoint gives no steps, and `PointAt` then returns that waypoint.
  const int samples = (static_cast<int>(_waypoints.size()) - 1) * _samplesPerSegment;
  Vector3 previous = _waypoints.front();
  for (int sample = 1; sample <= samples; ++sample) {
    const Vector3 point = Interpolate(static_cast<float>(sample) / static_cast<float>(_samplesPerSegment));
    _distances.push_back(_distances.back() + glm::distance(previous, point));
    previous = point;
  }
}

Vector3 CatmullRomPath::PointAt(float share) const {
  const float distance = Clamp01(share) * _distances.back();
  // The entry found is strictly greater than `distance`, so `InverseLerp` gets two different ends
  // even where waypoints coincide. With distances 0, 2, 6 and a share of 0.5, the distance 3 lies
  // a quarter of the way from entry 1 to entry 2, which is sample 1.25.
  const auto after = std::ranges::upper_bound(_distances, distance);
  if (after == _distances.end()) return _waypoints.back();
  const auto before = after - 1;
  const float sample =
      static_cast<float>(before - _distances.begin()) + InverseLerp(*before, *after, distance);
  return Interpolate(sample / static_cast<float>(_samplesPerSegment));
}

Vector3 CatmullRomPath::Interpolate(float position) const {
  const int segment = FloorToInt(position);
  // The curve needs a neighbour on either side of a segment; clamping the index repeats the first
  // or last waypoint where there is none.
  const auto waypoint = [&](int offset) {
    return _waypoints[static_cast<size_t>(
        Clamp(segment + offset, 0, static_cast<int>(_waypoints.size()) - 1))];
  };
  return glm::catmullRom(waypoint(-1), waypoint(0), waypoint(1), waypoint(2),
                         position - static_cast<float>(segment));
}

}  // namespace Piecemeal
