/*
 * Sets three kinds of prop moving without end. Each component's `Start` calls `StartAnimation` if
 * its flag allows; otherwise the motion waits until the listed operation is called.
 * `StartAnimation` first fixes one end of the path and then starts a looping tween towards the
 * other.
 */
#include "runner/track/moving_props.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "shell/helpers/transform_utils.h"

namespace Piecemeal::Runner::Core {

void HammerDrop::Describe(Type<HammerDrop>& type) {
  type.Required("hammer", &HammerDrop::hammer)
      .Field("dropHeightFromNormal", &HammerDrop::dropHeightFromNormal)
      .Field("dropTime", &HammerDrop::dropTime)
      .Field("dropEase", &HammerDrop::dropEase)
      .Field("autoStart", &HammerDrop::autoStart)
      .Field("_dropScale", &HammerDrop::_dropScale)
      .Operation("StartAnimation", &HammerDrop::StartAnimation);
}

void HammerDrop::Start() {
  if (autoStart) StartAnimation();
}

void HammerDrop::StartAnimation() {
  _startScale = hammer->LocalScale();
  hammer->SetLocalScale(_dropScale);
  // The low end is wherever the hammer stands at this moment, so it must rest there before the
  // call. At a height of 1, with an upright axis and a lift of 3, it runs between 1 and 4.
  _closedPosition = hammer->Position();
  _openPosition = _closedPosition + hammer->Up() * dropHeightFromNormal;
  Tweens::Move(hammer, _openPosition, dropTime)
      .SetEase(dropEase)
      .SetLoops(kForEver, LoopType::ThereAndBack)
      .SetDelay(Random::Value());
}

void MoveLocalLoop::Describe(Type<MoveLocalLoop>& type) {
  type.Required("target", &MoveLocalLoop::target)
      .Field("xDistanceFromCenter", &MoveLocalLoop::xDistanceFromCenter)
      .Field("moveDuration", &MoveLocalLoop::moveDuration)
      .Field("moveEase", &MoveLocalLoop::moveEase)
      .Field("autoMove", &MoveLocalLoop::autoMove)
      .Operation("StartAnimation", &MoveLocalLoop::StartAnimation);
}

void MoveLocalLoop::Start() {
  if (autoMove) StartAnimation();
}

void MoveLocalLoop::StartAnimation() {
  // Placed at the negative end at once, so the target waits there through the delay. With a
  // distance of 2, x then runs from -2 to 2 and back.
  target->SetLocalPosition(Zuvel::TransformUtils::WithX(transform().LocalPosition(), -xDistanceFromCenter));
  Tweens::LocalMove(target, Axis::X, xDistanceFromCenter, moveDuration)
      .SetEase(moveEase)
      .SetLoops(kForEver, LoopType::ThereAndBack)
      .SetDelay(Random::Range(0, moveDuration));
}

void PendulumMotion::Describe(Type<PendulumMotion>& type) {
  type.Required("target", &PendulumMotion::target)
      .Field("oscillateBy", &PendulumMotion::oscillateBy)
      .Field("duration", &PendulumMotion::duration)
      .Field("ease", &PendulumMotion::ease)
      .Field("autoStart", &PendulumMotion::autoStart)
      .Field("rotateMode", &PendulumMotion::rotateMode)
      .Field("loopType", &PendulumMotion::loopType)
      .Operation("StartAnimation", &PendulumMotion::StartAnimation);
}

void PendulumMotion::Start() {
  if (autoStart) StartAnimation();
}

void PendulumMotion::StartAnimation() {
  // The tween turns by an amount and not to an angle, so this start decides both ends: with
  // `oscillateBy` at 30 and an unrotated parent, -30 and a turn of 60 lead to 30.
  target->SetLocalRotation(AngleAxis(-oscillateBy, kForward));
  Tweens::BlendLocalRotateBy(target, target->Forward() * (2 * oscillateBy), duration, rotateMode)
      .SetEase(ease)
      .SetLoops(kForEver, loopType)
      .SetDelay(Random::Range(0, duration));
}

}  // namespace Piecemeal::Runner::Core
