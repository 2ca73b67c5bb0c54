#include "engine/physics/physics.h"

namespace Piecemeal {

std::optional<RayHit> Physics::CastRay(const Vector3&, const Vector3&, float, uint32_t, TriggerHits) {
  return {};
}

}  // namespace Piecemeal
