/*
 * Compares world z positions in `Update` until the runner is `margin` beyond the object, then
 * shrinks the object and deactivates it.
 */
#include "runner/wiring/shrink_when_passed.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace Piecemeal::Zuvel::Runner {

void ShrinkWhenPassed::Describe(Type<ShrinkWhenPassed>& type) {
  type.Required("runner", &ShrinkWhenPassed::runner).Field("margin", &ShrinkWhenPassed::margin);
}

void ShrinkWhenPassed::Update() {
  constexpr float kSeconds = 0.25f;
  constexpr float kSpeck = 0.05f;
  if (runner->Position().z < transform().Position().z + margin) return;
  // Stops `Update`, which would otherwise start another tween in each frame of the shrinking.
  SetEnabled(false);
  Tweens::Scale(transform(), kSpeck, kSeconds).SetEase(Ease::InOutSine).OnComplete(this, [this] {
    object().SetActive(false);
  });
}

}  // namespace Piecemeal::Zuvel::Runner
