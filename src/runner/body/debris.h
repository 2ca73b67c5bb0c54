#pragma once

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

namespace Piecemeal::Runner {

/// Frees a body that was carried and flings it up and back, with an upward impulse from the given range.
inline void FlingLoose(RigidBody& body, float leastLift, float mostLift) {
  constexpr float kSideways = 2;
  constexpr float kBackwards = -2;
  body.SetUseGravity(true);
  body.SetFrozen(FrozenAxes::None());
  body.AddImpulse({Random::Range(-kSideways, kSideways), Random::Range(leastLift, mostLift), kBackwards});
}

}  // namespace Piecemeal::Runner
