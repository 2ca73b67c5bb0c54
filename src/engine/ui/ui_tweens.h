#pragma once

#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace Piecemeal {

class CanvasGroup;
class Graphic;
class Image;

// Each starts from the value that its target has when the delay is over.
namespace Tweens {

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds);
Tween Fade(Ref<Graphic> target, float alpha, float seconds);
Tween FillTo(Ref<Image> target, float amount, float seconds);

}  // namespace Tweens
}  // namespace Piecemeal
