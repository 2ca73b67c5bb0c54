#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace Piecemeal {

enum class CanvasSpace { Screen, World };

/// The root of a tree of interface objects, with its origin in the middle and y up.
///
/// A screen canvas lies over the picture and is at least 540 by 960 units at any window size. A world canvas
/// lies in its object's x-y plane, reads from behind (looking along its z axis) and is usually scaled by
/// 0.01.
class Canvas : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  CanvasSpace space = CanvasSpace::Screen;
  int order = 0;  ///< A higher one is drawn later and touched first. Screen canvases cover world ones.

  Vector2 worldSize{200, 100};  ///< The size of a world canvas, in its own units.
  bool billboard = false;       ///< A world canvas is drawn facing the way the camera looks.
  bool onTop = false;           ///< Nothing in the world hides it.

  Vector2 Size() const;
  /// The point of the canvas that shows at a screen point; `transform().ToWorldPoint` leads on from there.
  Vector2 ScreenToLocalPoint(const Vector2& screenPoint) const;

  /// From its units to clip space; none for a world canvas while there is no camera.
  std::optional<Matrix> ToClip() const;
  /// Places every rectangle now. The engine does so when the canvas is enabled and late in every frame.
  void LayOut();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Piecemeal
