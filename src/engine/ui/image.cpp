/*
 * Registers the fields of `Image` and `Panel` by name and keeps the fill amount between 0 and 1.
 * The description of `Panel` builds on that of `Image`.
 */
#include "engine/ui/image.h"

#include "engine/graphics/sprite.h"

namespace Piecemeal {

// The field `fillAmount` names the member itself, past the clamp in the setter, so it states the
// same limits of 0 and 1.
void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("keepAspect", &Image::keepAspect)
      .Field("fill", &Image::fill)
      .Field("fillAmount", &Image::_fillAmount, 0, 1)
      .Operation("SetFillAmount", &Image::SetFillAmount);
}

// Written so that NaN, the share of nothing, gives an empty image.
void Image::SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

void Panel::Describe(Type<Panel>& type) {
  constexpr float kLongest = 10'000;
  type.Base<Image>()
      .Field("radius", &Panel::radius, 0, kLongest)
      .Field("outline", &Panel::outline, 0, kLongest)
      .Field("outlineColor", &Panel::outlineColor)
      .Field("bottomColor", &Panel::bottomColor)
      .Field("lip", &Panel::lip, 0, kLongest)
      .Field("gloss", &Panel::gloss, 0, 1)
      .Field("shadow", &Panel::shadow, 0, kLongest)
      .Field("ring", &Panel::ring, 0, kLongest);
}

}  // namespace Piecemeal
