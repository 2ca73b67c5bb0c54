#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/config.h"

namespace Piecemeal {

struct RayHit {
  Ref<Collider> collider;
  Vector3 point = kZero;
  Vector3 normal = kZero;
  float distance = 0;
};

/// Whether a query also finds trigger colliders.
enum class TriggerHits { Include, Skip };

/// Questions about the colliders as they stand now.
namespace Physics {

/// The nearest collider on one of `layers` that the ray enters; it misses one that it starts inside.
/// `direction` may have any length.
std::optional<RayHit> CastRay(const Vector3& origin, const Vector3& direction, float length,
                              uint32_t layers = Layers::kAll, TriggerHits triggers = TriggerHits::Include);

}  // namespace Physics

/// The engine's handle on physics, which keeps Bullet's headers out of the frame's code.
namespace PhysicsLoop {

/// Reads the configuration's gravity and layer contacts; raises a `ContentError` when they are bad.
void Open();
void Step(float seconds);
/// Shows what physics moves at `share` of its way through the last step.
void Present(float share);

}  // namespace PhysicsLoop
}  // namespace Piecemeal
