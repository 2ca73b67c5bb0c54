#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

namespace Piecemeal {

class Mesh;

/// How finely a shape is cut into triangles. At `Low`, edges lose their bevel.
enum class Fineness { Low, Medium, High };

/// A vertex lies at `mix(anchor, offset, roundness)`, where the roundness is the share of each axis that the
/// curved portions take up. That is how a bevel keeps its radius on a stretched box.
struct MeshVertex {
  Vector3 anchor;
  float isHull;
  Vector3 offset;
  Vector3 normal;  ///< On the hull, the way that it is pushed out.
};

/// The triangles of a surface, clockwise from outside, and after them those of its hull: the same surface
/// inside out, which shows as an outline when it is pushed outwards.
struct Tessellation {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
  size_t surfaceIndices = 0;
};

Tessellation Tessellate(const Mesh& mesh, Fineness fineness);

}  // namespace Piecemeal
