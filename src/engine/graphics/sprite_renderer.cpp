/*
 * Puts a sprite into the draw list at its object's place. The renderer is registered as running
 * only while enabled.
 */
#include "engine/graphics/sprite_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/fields/type.h"
#include "engine/graphics/drawing/draw_list.h"
#include "engine/scene/running.h"
#include "engine/scene/transform.h"

namespace Piecemeal {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("size", &SpriteRenderer::size);
}

void SpriteRenderer::AddTo(DrawList& list) const {
  // The scale applies before the world matrix, so the two multiply: size 2 on an object scaled by
  // 3 gives 6.
  if (sprite) list.AddSprite(sprite, glm::scale(transform().WorldMatrix(), Vector3(size)), color);
}

void SpriteRenderer::OnEnabled() {
  Running<SpriteRenderer>::Add(*this);
  if (sprite) sprite->PrepareTexture();
}
void SpriteRenderer::OnDisabled() { Running<SpriteRenderer>::Remove(*this); }

}  // namespace Piecemeal
