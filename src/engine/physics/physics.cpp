#include "engine/physics/physics.h"

#include "engine/core/per_run.h"
#include "engine/physics/simulation/physics_world.h"

namespace Piecemeal {
namespace {

constexpr float kLongestRay = 1e4f;
// Too thick to slip between the rounded corners of four tiles.
constexpr float kTipRadius = 3e-3f;
constexpr float kPrecision = 2e-4f;
// A normal is read this far back along the ray, as at the surface itself it is mostly rounding.
constexpr float kNormalProbe = 0.05f;

bool IsWanted(const ColliderShape& shape, uint32_t layers, TriggerHits triggers) {
  return (shape.Filter().layers & layers) && (triggers == TriggerHits::Include || !shape.IsTrigger());
}

}  // namespace

std::optional<RayHit> Physics::CastRay(const Vector3& origin, const Vector3& direction, float length,
                                       uint32_t layers, TriggerHits triggers) {
  const Vector3 way = Normalized(direction) * Clamp(length, 0.f, kLongestRay);
  if (way == kZero || !IsFinite(origin + way)) return std::nullopt;
  // Bullet's own ray test is out by a hand's breadth on a box as long as a track.
  Convex tip;
  tip.Resize({.radius = kTipRadius});
  const Passage ray{tip, {origin}, {origin + way}};
  const ColliderShape* nearest = nullptr;
  float nearestShare = 1;

  const Extent extent = Extent::Around(origin).With(Extent::Around(origin + way));
  PerRun<PhysicsWorld>().CurrentShapes().Visit(extent, [&](const ColliderShape& shape) {
    if (!IsWanted(shape, layers, triggers)) return;
    const float share = FirstTouch(ray, shape.AtRest(), kPrecision).value_or(0);
    if (share == 0 || share >= nearestShare) return;
    nearest = &shape;
    nearestShare = share;
  });
  if (!nearest) return std::nullopt;

  const Vector3 point = origin + way * nearestShare + Normalized(way) * kTipRadius;
  const RigidPose justShort{point - Normalized(way) * kNormalProbe};
  const Separation surface =
      Separate(tip, justShort, nearest->GetConvex(), nearest->GetPose(), OverlapDepth::Measure);
  return RayHit{nearest->GetCollider(), point, surface.normal, glm::distance(origin, point)};
}

void PhysicsLoop::Open() { PerRun<PhysicsWorld>(); }

void PhysicsLoop::Step(float seconds) { PerRun<PhysicsWorld>().Step(seconds); }

void PhysicsLoop::Present(float share) { PerRun<PhysicsWorld>().Present(share); }

}  // namespace Piecemeal
