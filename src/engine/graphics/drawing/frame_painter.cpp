#include "engine/graphics/drawing/frame_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_hooks.h"
#include "engine/scene/transform.h"

namespace Piecemeal {

void FramePainter::Paint(const Gl::RenderTarget& target) {
  target.Clear({0.5f, 0.8f, 1, 1});
  if (const Ref<Camera> camera = Camera::Main()) {
    Gl::SetState(Gl::Blend::Over, Gl::Depth::Test, Gl::Faces::Both);
    DrawHooks::Current().onWorld.Fire(
        {camera->ViewProjection(), camera->transform().Position(), target.Size()});
  }
  const Vector2 size = target.Size();
  Gl::SetState(Gl::Blend::Over, Gl::Depth::Off, Gl::Faces::Both);
  DrawHooks::Current().onScreen.Fire({glm::ortho(0.f, size.x, 0.f, size.y), kZero, target.Size()});
}

}  // namespace Piecemeal
