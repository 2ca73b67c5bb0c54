#pragma once

#include <optional>

#include "engine/ui/ui_element.h"

namespace Piecemeal {

class Sprite;

/// How an image that is partly filled grows: to the right, upwards, or clockwise from the top.
enum class Fill { Horizontal, Vertical, Radial };

/// Shows a sprite, tinted by its colour; without a sprite it shows nothing.
class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  Ref<Sprite> sprite;
  bool keepAspect = true;
  Fill fill = Fill::Horizontal;

  /// The share that shows, from 0 to 1. Other values are clamped.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

  bool IsBlank() const override { return !sprite; }

 private:
  float _fillAmount = 1;
};

/// An image that needs no sprite: a rounded rectangle in its colour, such as a card, a button or a bar.
class Panel : public Image {
 public:
  static void Describe(Type<Panel>& type);

  float radius = 0;  ///< Of the corners; a large one makes a pill or a disc.
  float outline = 0;
  Color outlineColor = kInk;
  std::optional<Color> bottomColor;  ///< Makes the face a gradient.
  float lip = 0;                     ///< The height of a darker edge under the face.
  float gloss = 0;                   ///< The strength of a highlight along the top, from 0 to 1.
  float shadow = 0;                  ///< How far its shadow falls below it.
  float ring = 0;                    ///< When set, only a band of this width is drawn.

  bool IsBlank() const override { return false; }
};

}  // namespace Piecemeal
