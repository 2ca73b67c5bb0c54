#pragma once

#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace Piecemeal {

class MeshBuffers;

/// `Lathe` turns its points (radius, height), listed from the bottom up, about the y axis. `Prism` draws
/// its points (x, y), an outline that can all be seen from its middle, along the z axis.
enum class MeshShape { Box, Sphere, Capsule, Cylinder, Torus, Quad, Disc, Lathe, Prism };

/// A shape that fills the cube from -0.5 to 0.5, to be stretched by whatever shows it.
class Mesh : public Asset {
 public:
  static constexpr AssetFiles kFiles{"assets/meshes", ".json"};
  static void Describe(Type<Mesh>& type);

  MeshShape shape = MeshShape::Box;
  /// The radius of a box's or cylinder's edges, or of a torus's tube, in units that do not stretch with it.
  float bevel = 0;
  std::vector<Vector2> points;
  /// Makes a lathe faceted, with this many sides; at 0 it is smooth.
  int sides = 0;

 private:
  void Validate() override;
};

}  // namespace Piecemeal
