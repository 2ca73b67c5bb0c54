/*
 * Supplies the random turns and arc tops that make one flight differ from the next.
 */
#include "arcade_idle/exchange/flights/tumble.h"

#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"

namespace Piecemeal::ArcadeIdle::MoveAnimations {

Vector3 TurnAtRandom(Transform& unit) {
  const Vector3 angles{Random::Range(-180, 180), Random::Range(-180, 180), Random::Range(-180, 180)};
  unit.SetRotation(FromEuler(angles));
  // Handed back because angles recovered from a rotation may be a different, equivalent set.
  return angles;
}

void Tumble(Transform& unit, float seconds) {
  constexpr float kQuarterTurn = 90;
  // A random turn of (-180, 0, 100) ends at (-90, 90, 190).
  Tweens::LocalRotate(unit, TurnAtRandom(unit) + kQuarterTurn, seconds);
}

Vector3 RandomArcTop(const Vector3& from, const Vector3& to, const Vector2& sideRange,
                     const Vector2& heightRange) {
  // The sideways stray is along x whatever the flight's direction. From (0, 0, 0) to (4, 0, 0)
  // with the default ranges, the top has x from 1.5 to 2.5 and y from 1.8 to 2.
  return (from + to) / 2.f +
         Vector3{Random::Range(sideRange.x, sideRange.y), Random::Range(heightRange.x, heightRange.y), 0};
}

}  // namespace Piecemeal::ArcadeIdle::MoveAnimations
