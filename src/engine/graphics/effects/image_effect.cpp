/*
 * Draws one target's colours over another, either unchanged or through a material's shader.
 */
#include "engine/graphics/effects/image_effect.h"

#include "engine/graphics/camera.h"
#include "engine/scene/assets.h"

namespace Piecemeal {
namespace {

// The caller must have put a program in use, as this sets only the target, the texture and the
// state.
void DrawPicture(const Gl::RenderTarget& source, const Gl::RenderTarget& destination) {
  destination.Bind();
  source.ColorTexture().Bind();
  Gl::SetState(Gl::Blend::Off, Gl::Depth::Off, Gl::Faces::Both);
  Gl::CoverTarget();
}

}  // namespace

void ImageEffect::Blit(const Gl::RenderTarget& source, const Gl::RenderTarget& destination) {
  if (Assets::Load<Shader>("copy")->Use()) DrawPicture(source, destination);
}

void ImageEffect::Blit(const Gl::RenderTarget& source, const Gl::RenderTarget& destination,
                       const Material& material) {
  Gl::Program* program = material.shader ? material.shader->Use() : nullptr;
  // Falling back to a plain copy still fills the destination, which the next effect may read as
  // its source.
  if (!program) return Blit(source, destination);
  program->Set("uDepth", kDepthUnit);
  program->Set("uPlanes", Vector2(Camera::Main()->nearPlane, Camera::Main()->farPlane));
  material.properties.ApplyTo(*program);
  DrawPicture(source, destination);
}

}  // namespace Piecemeal
