/*
 * Copies the camera's view once, so that all passes of a frame share it.
 */
#include "engine/graphics/drawing/world_view.h"

#include "engine/scene/transform.h"

namespace Piecemeal {

// `frustum` is built from `viewProjection`, which must therefore stay declared before it.
WorldView::WorldView(const Camera& camera)
    : viewProjection(camera.ViewProjection()),
      frustum(viewProjection),
      position(camera.transform().Position()),
      rotation(camera.transform().Rotation()),
      forward(camera.transform().Forward()),
      halfExtent(camera.HalfExtent()) {}

}  // namespace Piecemeal
