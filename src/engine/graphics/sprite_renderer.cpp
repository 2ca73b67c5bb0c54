#include "engine/graphics/sprite_renderer.h"

#include "engine/core/fields/type.h"
#include "engine/graphics/running.h"

namespace Piecemeal {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("size", &SpriteRenderer::size);
}

void SpriteRenderer::OnEnabled() { Running<SpriteRenderer>::Add(*this); }
void SpriteRenderer::OnDisabled() { Running<SpriteRenderer>::Remove(*this); }

}  // namespace Piecemeal
