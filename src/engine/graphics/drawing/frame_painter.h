#pragma once

#include <array>
#include <vector>

#include "engine/graphics/drawing/draw_list.h"
#include "engine/graphics/effects/image_effect.h"

namespace Piecemeal {

/// Draws one whole frame, pass by pass: shadows, solids, sky, what is translucent, the world's canvases,
/// image effects, video and the screen's canvases.
class FramePainter {
 public:
  void Paint(const Gl::RenderTarget& target);

 private:
  struct LineVertex {
    Vector3 position;
    Color color;
  };

  void PaintThroughEffects(const Camera& camera, const Gl::RenderTarget& target);
  void PaintWorld(const Camera& camera, const Gl::RenderTarget& target);
  void PaintSky(const WorldView& view, Vector2Int size);
  void PaintDebugLines(const WorldView& view);

  DrawList _list;
  Ref<Shader> _skyShader;
  std::vector<Ref<ImageEffect>> _effects;
  Gl::RenderTarget _worldSamples;
  Gl::RenderTarget _world;
  std::array<Gl::RenderTarget, 2> _betweenEffects;
  std::vector<LineVertex> _lineVertices;
  Gl::Geometry _lines;
};

}  // namespace Piecemeal
