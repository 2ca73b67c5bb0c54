#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal {

/// The colour of outlines and shadows, unless content gives another.
inline constexpr Color kInk{0x2b / 255.f, 0x23 / 255.f, 0x50 / 255.f, 1};

/// How an object of a canvas shows this frame, with all that the objects above it do to it.
struct Appearance {
  Matrix toClip{1};  ///< From its own units, whose origin is its middle, to clip space.
  Vector2 size{0};
  Vector2 canvasSize{0};
  Color tint = kWhite;  ///< Its alpha is the opacity.
  bool greyed = false;
  bool takesTouches = true;
  float viewVisibility = 1;  ///< That of the nearest `View`.

  void Move(const Vector2& step) { toClip[3] += toClip[0] * step.x + toClip[1] * step.y; }
  void Scale(float factor) {
    toClip[0] *= factor;
    toClip[1] *= factor;
  }
};

/// A component that takes part in the canvas above it.
class UiElement : public Component {
 public:
  /// Changes how its object and all below it show. The transform is left alone, for game code to use.
  virtual void Affect(Appearance&) const {}
  /// Whether a touch on its rectangle stops here and counts as being over the interface.
  virtual bool Blocks() const { return false; }
};

/// An element that is drawn over its object's rectangle, in hierarchy order. Disabling it hides it.
class Graphic : public UiElement {
 public:
  static void Describe(Type<Graphic>& type);

  Color color = kWhite;
  bool blocks = false;

  /// Whether it has nothing to show, like an image without a sprite.
  virtual bool IsBlank() const = 0;
  bool Blocks() const override { return blocks; }
};

/// Fades its object and all below it as one. At an alpha of 0 they take no touches either.
class CanvasGroup : public UiElement {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;
  bool takesTouches = true;

  void Affect(Appearance& appearance) const override;
};

}  // namespace Piecemeal
