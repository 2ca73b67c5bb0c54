/*
 * Builds each tween from a getter, a setter and an end value, all handed to `Value`. The lambdas
 * capture the reference by copy, because they outlive the call that made them. The target is
 * dereferenced at once, so it must not be empty.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/image.h"

namespace Piecemeal::Tweens {

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
  const auto get = [target] { return target->alpha; };
  return Value(*target, get, alpha, seconds, [target](float value) { target->alpha = value; });
}

Tween Fade(Ref<Graphic> target, float alpha, float seconds) {
  const auto get = [target] { return target->color.a; };
  return Value(*target, get, alpha, seconds, [target](float value) { target->color.a = value; });
}

Tween FillTo(Ref<Image> target, float amount, float seconds) {
  const auto get = [target] { return target->FillAmount(); };
  return Value(*target, get, amount, seconds, [target](float value) { target->SetFillAmount(value); });
}

}  // namespace Piecemeal::Tweens
