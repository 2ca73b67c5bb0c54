#include "engine/physics/physics.h"

#include "engine/core/per_run.h"
#include "engine/physics/simulation/physics_world.h"

namespace Piecemeal {
namespace {

constexpr float kLongestRay = 1e4f;

bool IsWanted(const ColliderShape& shape, uint32_t layers, TriggerHits triggers) {
  return (shape.Filter().layers & layers) && (triggers == TriggerHits::Include || !shape.IsTrigger());
}

}  // namespace

std::optional<RayHit> Physics::CastRay(const Vector3& origin, const Vector3& direction, float length,
                                       uint32_t layers, TriggerHits triggers) {
  const Vector3 way = Normalized(direction) * Clamp(length, 0.f, kLongestRay);
  if (way == kZero || !IsFinite(origin + way)) return std::nullopt;
  const btTransform from = ToBullet(RigidPose{origin});
  const btTransform to = ToBullet(RigidPose{origin + way});
  btCollisionWorld::ClosestRayResultCallback nearest(from.getOrigin(), to.getOrigin());
  Ref<Collider> collider;

  const Extent extent = Extent::Around(origin).With(Extent::Around(origin + way));
  PerRun<PhysicsWorld>().CurrentShapes().Visit(extent, [&](ColliderShape& shape) {
    if (!IsWanted(shape, layers, triggers)) return;
    const float before = nearest.m_closestHitFraction;
    btCollisionWorld::rayTestSingle(from, to, &shape.Fixture(), &shape.GetConvex().Shape(),
                                    ToBullet(shape.GetPose()), nearest);
    if (nearest.m_closestHitFraction < before) collider = shape.GetCollider();
  });
  if (!collider) return std::nullopt;
  const Vector3 point = FromBullet(nearest.m_hitPointWorld);
  return RayHit{collider, point, FromBullet(nearest.m_hitNormalWorld), glm::distance(origin, point)};
}

void PhysicsLoop::Open() { PerRun<PhysicsWorld>(); }

void PhysicsLoop::Step(float seconds) { PerRun<PhysicsWorld>().Step(seconds); }

void PhysicsLoop::Present(float share) { PerRun<PhysicsWorld>().Present(share); }

}  // namespace Piecemeal
