#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace Piecemeal::ArcadeIdle::Helper {

/// A way for a model to appear.
class TweenAnimation : public Asset {
 public:
  virtual void DoAnimate(Ref<SceneObject> model, std::function<void()> onEnd) const = 0;
};

/// Hops on the spot and wobbles to rest; it ends when the hop does, after half of `duration`.
class TweenAnimationJumpAndSettle : public TweenAnimation {
 public:
  static void Describe(Type<TweenAnimationJumpAndSettle>& type);

  float duration = 1;
  float jumpPower = 2;
  float elasticity = 0.5f;
  int vibration = 4;
  Ease ease = Ease::InSine;

  void DoAnimate(Ref<SceneObject> model, std::function<void()> onEnd) const override;
};

/// Grows from nothing to a scale of 1.
class ScaleAnimation : public TweenAnimation {
 public:
  void DoAnimate(Ref<SceneObject> model, std::function<void()> onEnd) const override;
};

/// Pulses between its own scale and `toScale` for ever.
class ScaleLoop : public Component {
 public:
  static void Describe(Type<ScaleLoop>& type);

  Vector3 toScale = kOne;
  float duration = 0.5f;
  Ease ease = Ease::Linear;
  bool useUnscaledTime = true;

 private:
  void Start() override;
};

}  // namespace Piecemeal::ArcadeIdle::Helper
