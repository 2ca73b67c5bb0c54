/*
 * Turns a camera's transform and field of view into a view of the world, and converts points
 * between world and screen. HalfExtent is the shared base: the projection matrix and both
 * conversions take their proportions from it, so they agree on what is framed. Enabling and
 * disabling keep the list that Main reads first.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/errors.h"
#include "engine/device/screen.h"
#include "engine/scene/running.h"
#include "engine/scene/scenes.h"

namespace Piecemeal {
namespace {

constexpr float kFramedAspect = 9.f / 16;
constexpr float kNarrowestView = 1;
constexpr float kWidestView = 170;

// At least one pixel each way, so no division by zero follows.
Vector2 ScreenSize() { return glm::max(Vector2(Screen::Current().size), Vector2(1)); }

}  // namespace

Frustum::Frustum(const Matrix& viewProjection) {
  // The planes are sums and differences of the matrix's rows, and glm indexes by column. They
  // bound z, x and y between -w and w.
  const Matrix rows = glm::transpose(viewProjection);
  _planes = {rows[3] + rows[2], rows[3] - rows[2], rows[3] + rows[0],
             rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
  // With normals of length 1, Touches can compare distances with a radius.
  for (Vector4& plane : _planes) plane /= glm::length(Vector3(plane));
}

bool Frustum::Touches(const BoundingSphere& sphere) const {
  return std::ranges::all_of(_planes, [&](const Vector4& plane) {
    return glm::dot(Vector3(plane), sphere.position) + plane.w >= -sphere.radius;
  });
}

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView, kNarrowestView, kWidestView)
      .Field("nearPlane", &Camera::nearPlane)
      .Field("farPlane", &Camera::farPlane);
}

Ref<Camera> Camera::Main() {
  if (const Ref<Camera> newest = Running<Camera>::Newest()) return newest;
  const Ref<Camera> waking = Scenes::Find<Camera>();
  return waking && waking->Enabled() ? waking : nullptr;
}

Vector2 Camera::HalfExtent() const {
  const float aspect = ScreenSize().x / ScreenSize().y;
  const float framed = std::tan(Clamp(fieldOfView, kNarrowestView, kWidestView) * kDegreesToRadians / 2);
  // At an aspect of 0.45 the height grows by 1.25, which keeps the width of a 9:16 view: 0.45 *
  // 1.25 = 0.5625.
  const float height = framed * std::max(1.f, kFramedAspect / aspect);
  return {height * aspect, height};
}

Matrix Camera::ViewProjection() const {
  const Vector2 half = HalfExtent() * nearPlane;
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) *
         glm::translate(glm::mat4_cast(glm::conjugate(transform().Rotation())), -transform().Position());
}

Vector3 Camera::WorldToScreen(const Vector3& point) const {
  const Vector3 seen = glm::conjugate(transform().Rotation()) * (point - transform().Position());
  // A point level with the camera has no place on the screen, and would divide by zero.
  if (seen.z == 0) return kZero;
  return {(Vector2(seen) / (HalfExtent() * seen.z) + 1.f) * ScreenSize() / 2.f, seen.z};
}

Vector3 Camera::ScreenToWorld(const Vector3& point) const {
  // Undoes WorldToScreen, so z must be the distance ahead.
  const Vector2 across = (Vector2(point) * 2.f / ScreenSize() - 1.f) * HalfExtent();
  return transform().Position() + transform().Rotation() * (Vector3(across, 1) * point.z);
}

void Camera::Validate() {
  if (nearPlane <= 0 || farPlane <= nearPlane) throw ContentError("expected 0 < nearPlane < farPlane");
}

void Camera::OnEnabled() { Running<Camera>::Add(*this); }
void Camera::OnDisabled() { Running<Camera>::Remove(*this); }

}  // namespace Piecemeal
