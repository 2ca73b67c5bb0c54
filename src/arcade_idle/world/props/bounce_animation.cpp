/*
 * Keeps an endless tween running on the object's local height. Each start goes back to the
 * parent's origin on all three axes, so the object has to be placed through its parent.
 */
#include "arcade_idle/world/props/bounce_animation.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace Piecemeal::Ostrevan::Generic {

void BounceAnimation::Describe(Type<BounceAnimation>& type) {
  type.Field("moveDist", &BounceAnimation::moveDist)
      .Field("duration", &BounceAnimation::duration)
      .Field("moveEase", &BounceAnimation::moveEase)
      .Operation("SetBounceAnimation", &BounceAnimation::SetBounceAnimation);
}

void BounceAnimation::SetBounceAnimation() {
  constexpr float kLongestDelay = 0.2f;
  // The endless tween does not finish by itself. Left alive, it would go on moving the same height
  // alongside the new one.
  _bounceTween.Kill();
  transform().SetLocalPosition(kZero);
  _bounceTween = Tweens::LocalMove(transform(), Axis::Y, moveDist, duration)
                     .SetEase(moveEase)
                     .SetLoops(kForEver, LoopType::ThereAndBack)
                     .SetDelay(Random::Range(0, kLongestDelay));
}

}  // namespace Piecemeal::Ostrevan::Generic
