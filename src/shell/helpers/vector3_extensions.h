#pragma once

#include <cmath>

#include "engine/core/maths.h"

namespace Piecemeal::Vector3Extensions {

/// Turns the vector's y and z about the x axis; the result's x is always 0.
inline Vector3 RotateAngleX(const Vector3& v, float angleInRadians) {
  const float cosine = std::cos(angleInRadians);
  const float sine = std::sin(angleInRadians);
  return {0, v.y * cosine + v.z * sine, v.z * cosine - v.y * sine};
}

}  // namespace Piecemeal::Vector3Extensions
