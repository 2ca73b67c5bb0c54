/*
 * Describes and checks a mesh's fields, and builds its triangles on first use, keeping one set of
 * buffers for each fineness.
 */
#include "engine/graphics/meshes/mesh.h"

#include "engine/core/errors.h"
#include "engine/core/fields/type.h"

namespace Piecemeal {
namespace {

constexpr size_t kMostPoints = 64;
constexpr int kMostSides = 32;
constexpr float kWidestBevel = 1000;

}  // namespace

void Mesh::Describe(Type<Mesh>& type) {
  type.Field("shape", &Mesh::shape)
      .Field("bevel", &Mesh::bevel, 0, kWidestBevel)
      .Field("points", &Mesh::points)
      .Field("sides", &Mesh::sides, 0, kMostSides);
}

Mesh::Buffers& Mesh::GetBuffers(Fineness fineness) {
  Buffers& buffers = _buffers[static_cast<size_t>(fineness)];
  // Filled geometry is returned as it is, so shape, points and sides must be settled before the
  // first draw at a fineness.
  if (!buffers.geometry.IsEmpty()) return buffers;
  const Tessellation triangles = Tessellate(*this, fineness);
  buffers.geometry.SetVertices<MeshVertex>(triangles.vertices,
                                           {{4, Gl::Numbers::Floats, offsetof(MeshVertex, anchor)},
                                            {3, Gl::Numbers::Floats, offsetof(MeshVertex, offset)},
                                            {3, Gl::Numbers::Floats, offsetof(MeshVertex, normal)}});
  buffers.geometry.SetIndices(triangles.indices);
  buffers.surfaceIndices = triangles.surfaceIndices;
  // The hull's indices follow the surface's, so this count covers both: drawing up to
  // surfaceIndices leaves the outline out.
  buffers.outlinedIndices = triangles.indices.size();
  return buffers;
}

void Mesh::Validate() {
  // Other shapes do not read their points, so any number of them is accepted.
  if (shape != MeshShape::Lathe && shape != MeshShape::Prism) return;
  if (points.size() < 3 || points.size() > kMostPoints) throw ContentError("expected 3 to 64 points");
}

}  // namespace Piecemeal
