/*
 * Starts tweens that make a model appear with a hop or by growing, or that keep an object pulsing.
 * Each method returns at once, and the two ways to appear report their end through `onEnd`.
 */
#include "arcade_idle/exchange/flights/tween_animation.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace Piecemeal::ArcadeIdle::Helper {

void TweenAnimationJumpAndSettle::Describe(Type<TweenAnimationJumpAndSettle>& type) {
  using Self = TweenAnimationJumpAndSettle;
  type.Field("duration", &Self::duration)
      .Field("jumpPower", &Self::jumpPower)
      .Field("elasticity", &Self::elasticity)
      .Field("vibration", &Self::vibration)
      .Field("ease", &Self::ease);
}

void TweenAnimationJumpAndSettle::DoAnimate(Ref<SceneObject> model, std::function<void()> onEnd) const {
  constexpr float kWobbleDegrees = 30;
  Transform& transform = model->transform();
  // The wobble takes the full duration and the hop half of it: with a duration of 1, `onEnd` runs
  // at 0.5 seconds while the model still wobbles.
  Tweens::BlendPunchRotation(transform, kForward * kWobbleDegrees, duration, vibration, elasticity);
  // The jump's goal is the model's own position, so it lands where it took off.
  Tweens::LocalJump(transform, transform.LocalPosition(), jumpPower, duration / 2)
      .SetEase(ease)
      .OnComplete(model, std::move(onEnd));
}

void ScaleAnimation::DoAnimate(Ref<SceneObject> model, std::function<void()> onEnd) const {
  constexpr float kGrowSeconds = 0.5f;
  // Set before the tween starts, so that growth begins at nothing. The model's earlier scale is
  // lost, as the tween ends at 1.
  model->transform().SetLocalScale(kZero);
  Tweens::Scale(model->transform(), kOne, kGrowSeconds).OnComplete(model, std::move(onEnd));
}

void ScaleLoop::Describe(Type<ScaleLoop>& type) {
  type.Field("toScale", &ScaleLoop::toScale)
      .Field("duration", &ScaleLoop::duration)
      .Field("ease", &ScaleLoop::ease)
      .Field("useUnscaledTime", &ScaleLoop::useUnscaledTime);
}

void ScaleLoop::Start() {
  // `duration` covers one way, so a full pulse at the default 0.5 takes a second. On the real
  // clock it goes on while game time is slowed or stopped.
  Tweens::Scale(transform(), toScale, duration)
      .SetEase(ease)
      .SetLoops(kForEver, LoopType::ThereAndBack)
      .SetClock(useUnscaledTime ? Clock::Real : Clock::Game);
}

}  // namespace Piecemeal::ArcadeIdle::Helper
