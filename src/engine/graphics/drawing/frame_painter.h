#pragma once

#include "engine/graphics/gl/render_target.h"

namespace Piecemeal {

/// Draws one whole frame, pass by pass.
class FramePainter {
 public:
  void Paint(const Gl::RenderTarget& target);
};

}  // namespace Piecemeal
