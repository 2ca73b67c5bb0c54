/*
 * Flies a unit to its target's launch-time position, straight or along an arc, in a set time
 * whatever the distance. The target is read once, so its later movement does not bend the flight.
 * No state of a flight is kept in these assets, so one asset can serve many units at once.
 */
#include "arcade_idle/exchange/flights/move_static.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace Piecemeal::ArcadeIdle::MoveAnimations {

void MoveStaticBase::Describe(Type<MoveStaticBase>& type) {
  type.Field("duration", &MoveStaticBase::duration);
}

void MoveStaticBase::DoAnimation(const Vector3& source, Ref<Transform> target, Ref<SceneObject> unit,
                                 std::function<void()> onComplete) const {
  unit->transform().SetPosition(source);
  Tweens::Move(unit->transform(), target->Position(), duration).OnComplete(unit, std::move(onComplete));
}

void MoveStaticCurve::Describe(Type<MoveStaticCurve>& type) {
  type.Base<MoveStaticBase>()
      .Field("xMoveRange", &MoveStaticCurve::xMoveRange)
      .Field("yMoveRange", &MoveStaticCurve::yMoveRange);
}

void MoveStaticCurve::DoAnimation(const Vector3& source, Ref<Transform> target, Ref<SceneObject> unit,
                                  std::function<void()> onComplete) const {
  unit->transform().SetPosition(source);
  const Vector3 end = target->Position();
  // A Catmull-Rom curve passes through its inner points, so the unit does go over the random top.
  CatmullRomPath path({source, RandomArcTop(source, end, xMoveRange, yMoveRange), end});
  // Shares the path's duration, so the spin stops on arrival.
  Tumble(unit->transform(), duration);
  Tweens::FollowPath(unit->transform(), std::move(path), duration).OnComplete(unit, std::move(onComplete));
}

}  // namespace Piecemeal::ArcadeIdle::MoveAnimations
