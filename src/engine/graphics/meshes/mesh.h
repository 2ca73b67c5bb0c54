#pragma once

#include <array>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/graphics/gl/gl.h"
#include "engine/graphics/meshes/tessellation.h"

namespace Piecemeal {

/// `Lathe` turns its points (radius, height), listed from the bottom up, about the y axis. `Prism` draws
/// its points (x, y), an outline that can all be seen from (0, 0), along the z axis.
enum class MeshShape { Box, Sphere, Capsule, Cylinder, Torus, Quad, Disc, Lathe, Prism };

/// What the shader finds in each pixel of a square turned to the eye, where that costs a software renderer
/// far less than the shape's triangles would.
enum class Facing { None, Ball, Box, Cylinder };

/// A shape that fills the cube from -0.5 to 0.5, to be stretched by whatever shows it.
class Mesh : public Asset {
 public:
  static constexpr AssetFiles kFiles{"assets/meshes", ".json"};
  static void Describe(Type<Mesh>& type);

  MeshShape shape = MeshShape::Box;
  /// The radius of a box's or cylinder's edges, in units that do not stretch with it.
  float bevel = 0;
  std::vector<Vector2> points;
  /// Makes a lathe faceted, with this many sides; at 0 it is smooth.
  int sides = 0;

  bool IsSmoothBall() const { return shape == MeshShape::Sphere && sides == 0; }
  /// A smooth ball is drawn so at every fineness, a box at the one whose bevels are flat, and a smooth
  /// cylinder at the one whose rims are sharp.
  Facing FacingAt(Fineness fineness) const {
    if (IsSmoothBall()) return Facing::Ball;
    if (shape == MeshShape::Box && fineness == Fineness::Medium) return Facing::Box;
    return shape == MeshShape::Cylinder && sides == 0 && fineness == Fineness::Low ? Facing::Cylinder
                                                                                   : Facing::None;
  }

  /// Its triangles, ready to draw.
  struct Buffers {
    Gl::Geometry geometry;
    size_t surfaceIndices = 0;
    size_t outlinedIndices = 0;
  };

  /// A bevel makes no difference: it is applied as the mesh is drawn.
  bool HasTrianglesOf(const Mesh& other) const {
    return shape == other.shape && sides == other.sides && points == other.points;
  }

  /// Only while drawing.
  Buffers& GetBuffers(Fineness fineness);

 private:
  void Validate() override;

  std::array<Buffers, 3> _buffers;
};

}  // namespace Piecemeal
