/*
 * Starts a look from its material's own properties and lets later blocks and calls override single
 * values.
 */
#include "engine/graphics/drawing/look.h"

namespace Piecemeal {

Look::Look(Ref<Material> base) : material(base) {
  if (material) Apply(material->properties);
}

void Look::Apply(const PropertyBlock& block) {
  if (block.IsEmpty()) return;
  // Each current value is its own fallback, so a block changes only what it holds and the last one
  // applied wins.
  texture = block.GetTexture(kMainTexture, texture);
  color = block.GetColor(kMainColor, color);
  highlight = block.GetColor(kHighlightColor, highlight);
  shade = block.GetColor(kShadowColor, shade);
  outlineColor = block.GetColor(kOutlineColor, outlineColor);
  outlineWidth = block.GetFloat(kOutlineWidth, outlineWidth);
}

void Look::SetOutline(float width) {
  outlineWidth = width;
  outlinesGround = true;
}

}  // namespace Piecemeal
