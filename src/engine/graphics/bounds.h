#pragma once

#include "engine/core/maths.h"

namespace Piecemeal {

/// A box along the axes.
struct Bounds {
  Vector3 center = kZero;
  Vector3 size = kZero;
};

struct BoundingSphere {
  Vector3 position = kZero;
  float radius = 0;
};

}  // namespace Piecemeal
