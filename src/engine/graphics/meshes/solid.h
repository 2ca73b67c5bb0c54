#pragma once

#include <optional>

#include "engine/graphics/bounds.h"
#include "engine/graphics/meshes/mesh.h"

namespace Piecemeal {

/// A mesh stretched and placed in the world.
struct Solid {
  /// `placement` takes the mesh's unit cube to the world. A `bevel` replaces the mesh's own, and either is
  /// multiplied by `bevelScale`.
  Solid(Ref<Mesh> shown, const Matrix& placement, std::optional<float> bevel = {}, float bevelScale = 1);

  /// How finely to cut it where a unit of length covers that many pixels.
  Fineness FinenessAt(float pixelsPerUnit) const;

  Ref<Mesh> mesh;
  glm::mat3 axes;  ///< Its edges, never mirrored.
  BoundingSphere bounds;
  Vector3 reach;             ///< From its middle, along the world's axes.
  Vector3 roundness = kOne;  ///< See `MeshVertex`.
  float curveRadius = 0;     ///< Of its widest curve; 0 when it has only flat faces.
};

}  // namespace Piecemeal
