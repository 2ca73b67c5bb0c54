#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace Piecemeal {
class Transform;
}

/// The motions that every kind of flight shares.
namespace Piecemeal::ArcadeIdle::MoveAnimations {

inline const Vector2 kArcSideRange{-0.5f, 0.5f};
inline const Vector2 kArcHeightRange{1.8f, 2};

/// Gives the unit a random rotation and returns its Euler angles.
Vector3 TurnAtRandom(Transform& unit);
/// Turns the unit at random, and from there by a quarter about each axis over `seconds`.
void Tumble(Transform& unit, float seconds);
/// The top of an arc between two points, drawn from the two ranges.
Vector3 RandomArcTop(const Vector3& from, const Vector3& to, const Vector2& sideRange = kArcSideRange,
                     const Vector2& heightRange = kArcHeightRange);

}  // namespace Piecemeal::ArcadeIdle::MoveAnimations
