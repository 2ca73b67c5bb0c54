#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"

namespace Piecemeal {

/// What one frame sees of the world.
struct WorldView {
  explicit WorldView(const Camera& camera);

  float DepthOf(const Vector3& point) const { return glm::dot(point - position, forward); }

  Atmosphere atmosphere = Environment::InForce();
  Matrix viewProjection;
  Frustum frustum;
  Vector3 position;
  Quaternion rotation;
  Vector3 forward;
  Vector2 halfExtent;  ///< See `Camera::HalfExtent`.
};

}  // namespace Piecemeal
