/*
 * Maps a finger's position to a number between two limits and mirrors that number in a fill and a
 * handle; drags and outside callers both go through SetValue().
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace Piecemeal {

void Slider::Describe(Type<Slider>& type) {
  type.Base<Control>()
      .Field("value", &Slider::_value)
      .Field("lowest", &Slider::lowest)
      .Field("highest", &Slider::highest)
      .Field("fillImage", &Slider::fillImage)
      .Field("handle", &Slider::handle)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
  // Compared after clamping: with highest at 1, going from 5 to 7 fires nothing.
  const float before = Value();
  _value = value;
  ShowValue();
  if (Value() != before) onValueChanged.Fire(Value());
}

void Slider::OnHeld(const Grip& grip) {
  // Half the handle is kept free at both ends: a width of 200 and a handle of 40 give 80, so x =
  // 40 is a share of 0.75.
  const float halfTravel = (grip.size.x - (handle ? handle->Size().x : 0)) / 2;
  SetValue(Lerp(lowest, highest, InverseLerp(-halfTravel, halfTravel, grip.point.x)));
}

void Slider::ShowValue() {
  const float share = InverseLerp(lowest, highest, Value());
  if (fillImage) fillImage->SetFillAmount(share);
  if (handle) handle->anchor.share.x = share;
}

}  // namespace Piecemeal
