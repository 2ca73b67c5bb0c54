#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/core/per_run.h"

namespace Piecemeal {

/// What a pass is drawn with.
struct DrawView {
  /// To clip space: from world space, or on the screen from pixels counted from the bottom left.
  Matrix viewProjection{1};
  Vector3 cameraPosition = kZero;
  Vector2Int size{0, 0};  ///< Pixels.
};

/// Where others draw into the frame. Both start with premultiplied blending, no culling and no depth writes.
struct DrawHooks {
  static DrawHooks& Current() { return PerRun<DrawHooks>(); }

  /// After the world's meshes and tested against their depth; fires only when there is a camera.
  Event<DrawView> onWorld;
  /// Last of all, after the image effects, with no depth test.
  Event<DrawView> onScreen;
};

}  // namespace Piecemeal
