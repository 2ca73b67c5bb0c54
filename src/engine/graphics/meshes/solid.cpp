#include "engine/graphics/meshes/solid.h"

#include <algorithm>

namespace Piecemeal {
namespace {

constexpr float kThinnest = 1e-4f;
/// A mesh's own bevel leaves a small box looking like a box.
constexpr float kWidestOwnBevel = 0.2f;

}  // namespace

Solid::Solid(Ref<Mesh> shown, const Matrix& placement, std::optional<float> bevel, float bevelScale)
    : mesh(shown), axes(placement) {
  // Every shape is its own mirror image along z, so this undoes a mirroring without changing the picture.
  if (glm::determinant(axes) < 0) axes[2] = -axes[2];
  const Vector3 size =
      glm::max(Vector3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])), kThinnest);
  bounds = {Vector3(placement[3]), glm::length(size) / 2};
  reach = (glm::abs(axes[0]) + glm::abs(axes[1]) + glm::abs(axes[2])) / 2.f;

  const float thinnest = std::min({size.x, size.y, size.z});
  const float edge =
      bevel ? *bevel * bevelScale : std::min(mesh->bevel * bevelScale, thinnest * kWidestOwnBevel);
  const Vector3 bevelled = Clamp(2 * edge, kThinnest, thinnest) / size;
  curveRadius = std::max(size.x, size.z) / 2;
  switch (mesh->shape) {
    case MeshShape::Box:
      roundness = bevelled;
      curveRadius = Clamp(edge, 0.f, thinnest / 2);
      break;
    case MeshShape::Cylinder: roundness = bevelled; break;
    case MeshShape::Capsule: roundness.y = std::min(std::min(size.x, size.z) / size.y, 1.f); break;
    case MeshShape::Torus: roundness = glm::min(size.y / size, Vector3(0.5f, 1, 0.5f)); break;
    default:
      if (mesh->shape == MeshShape::Quad || mesh->shape == MeshShape::Prism || mesh->sides > 0)
        curveRadius = 0;
  }
}

Fineness Solid::FinenessAt(float pixelsPerUnit) const {
  // Its shader draws a smooth ball whole at every size.
  if (mesh->IsSmoothBall()) return Fineness::Low;
  // The radii, in pixels, from which a curve is worth the medium and the high fineness.
  constexpr Vector2 kBevelSteps{2.2f, 13};
  constexpr Vector2 kCurveSteps{15, 48};
  const Vector2 steps = mesh->shape == MeshShape::Box ? kBevelSteps : kCurveSteps;
  const float pixels = curveRadius * pixelsPerUnit;
  return pixels < steps.x ? Fineness::Low : pixels < steps.y ? Fineness::Medium : Fineness::High;
}

}  // namespace Piecemeal
