#pragma once

#include <array>

#include "engine/graphics/bounds.h"
#include "engine/scene/component.h"

namespace Piecemeal {

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Matrix& viewProjection);

  bool Touches(const BoundingSphere& sphere) const;

 private:
  std::array<Vector4, 6> _planes;
};

/// Shows the world from its transform, looking along its forward axis.
class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  /// The running camera that was enabled last, which is the one that is drawn; empty when there is none.
  /// While a scene is waking, its first active camera.
  static Ref<Camera> Main();

  /// Degrees from bottom to top on a 9:16 screen. A wider screen sees more to the sides and a narrower one
  /// more above and below, so nothing that was framed is ever cut off.
  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 300;

  Matrix ViewProjection() const;
  /// Half of the view's width and height at a distance of 1.
  Vector2 HalfExtent() const;

  /// Pixels from the bottom left, and as z the distance ahead. A point behind comes out mirrored, with z < 0.
  Vector3 WorldToScreen(const Vector3& point) const;
  Vector3 ScreenToWorld(const Vector3& point) const;

 private:
  void Validate() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Piecemeal
