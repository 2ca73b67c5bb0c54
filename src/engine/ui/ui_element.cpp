/*
 * Registers the fields of graphics and canvas groups, and folds a group's fade and touch switch
 * into the appearance passed to it.
 */
#include "engine/ui/ui_element.h"

namespace Piecemeal {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color).Field("blocks", &Graphic::blocks);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha, 0, 1).Field("takesTouches", &CanvasGroup::takesTouches);
}

void CanvasGroup::Affect(Appearance& appearance) const {
  // Multiplying lets nested groups compound: 0.5 inside 0.5 shows at 0.25.
  appearance.tint.a *= Clamp01(alpha);
  // A group can only take touches away; it cannot restore them under a parent that refused them.
  appearance.takesTouches &= takesTouches;
}

}  // namespace Piecemeal
