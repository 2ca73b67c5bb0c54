#include "engine/graphics/effects/image_effect.h"

namespace Piecemeal {

void ImageEffect::Blit(const Gl::RenderTarget& source, const Gl::RenderTarget& destination) {
  source.CopyTo(destination);
}

void ImageEffect::Blit(const Gl::RenderTarget& source, const Gl::RenderTarget& destination, const Material&) {
  source.CopyTo(destination);
}

}  // namespace Piecemeal
