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

void Mesh::Validate() {
  if (shape != MeshShape::Lathe && shape != MeshShape::Prism) return;
  if (points.size() < 3 || points.size() > kMostPoints) throw ContentError("expected 3 to 64 points");
}

}  // namespace Piecemeal
