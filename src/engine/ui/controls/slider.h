#pragma once

#include "engine/ui/controls/control.h"

namespace Piecemeal {

class Image;
class Rect;

/// A number that a finger sets by dragging along the rectangle, from left to right.
class Slider : public Control {
 public:
  static void Describe(Type<Slider>& type);

  float lowest = 0;
  float highest = 1;
  Ref<Image> fillImage;
  Ref<Rect> handle;  ///< A child, whose anchor follows the value.
  Event<float> onValueChanged;

  float Value() const { return Clamp(_value, lowest, highest); }
  /// Fires `onValueChanged` when the clamped value differs.
  void SetValue(float value);

 private:
  void OnEnabled() override { ShowValue(); }
  void OnHeld(const Grip& grip) override;
  void ShowValue();

  float _value = 0;
};

}  // namespace Piecemeal
