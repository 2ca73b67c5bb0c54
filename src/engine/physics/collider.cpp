/*
 * Keeps each enabled collider registered with the `PhysicsWorld` and reduces box, sphere and
 * capsule to one form, the `RoundedBox`. A change to a running collider reaches the world through
 * `MarkChanged`.
 */
#include "engine/physics/collider.h"

#include "engine/core/per_run.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation/physics_world.h"

namespace Piecemeal {
namespace {

constexpr float kLargestSize = 1e5f;

}  // namespace

void Collider::Describe(Type<Collider>& type) {
  type.Field("center", &Collider::_center).Field("isTrigger", &Collider::_isTrigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
  // Set before `MarkChanged`, so that the world reviews the new value.
  _isTrigger = isTrigger;
  MarkChanged();
}

Ref<RigidBody> Collider::Body() const { return object().GetComponentInParents<RigidBody>(); }

void Collider::MarkChanged() {
  if (IsRunning()) PerRun<PhysicsWorld>().Review(*this);
}

void Collider::OnEnabled() { PerRun<PhysicsWorld>().Add(*this); }

void Collider::OnDisabled() { PerRun<PhysicsWorld>().Remove(*this); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::_size);
}

RoundedBox BoxCollider::Scaled(const Vector3& scale) const {
  // `abs` lets a negative size count as its positive.
  return {.halfSize = glm::abs(_size) * scale / 2.f};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::_radius, 0, kLargestSize);
}

RoundedBox SphereCollider::Scaled(const Vector3& scale) const {
  return {.radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<Collider>()
      .Field("radius", &CapsuleCollider::_radius, 0, kLargestSize)
      .Field("height", &CapsuleCollider::_height, 0, kLargestSize);
}

RoundedBox CapsuleCollider::Scaled(const Vector3& scale) const {
  const float radius = _radius * std::max(scale.x, scale.z);
  // Takes the caps off the half height: radius 0.5 and height 2 at scale 1 leave a core of 0.5
  // either way. A height below twice the radius leaves none, and the capsule becomes a ball.
  return {.halfSize = kUp * std::max(_height * scale.y / 2 - radius, 0.f), .radius = radius};
}

}  // namespace Piecemeal
