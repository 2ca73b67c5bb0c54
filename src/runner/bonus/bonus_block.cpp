/*
 * Passes a rung's level and colour on to its breakable, shows level and value as text, and reports
 * the break through `OnCross`.
 */
#include "runner/bonus/bonus_block.h"

#include <fmt/core.h>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Piecemeal::Runner::Level {

void BonusBlock::Describe(Type<BonusBlock>& type) {
  type.Field("colorShaderProperty", &BonusBlock::colorShaderProperty)
      .Field("pivot", &BonusBlock::pivot)
      .Required("breakable", &BonusBlock::breakable)
      .Required("labelText", &BonusBlock::labelText)
      .Required("valueText", &BonusBlock::valueText)
      .Field("valuePrefix", &BonusBlock::valuePrefix)
      .Field("OnCross", &BonusBlock::OnCross)
      .Field("renderers", &BonusBlock::renderers);
}

void BonusBlock::OnEnabled() {
  if (!breakable) return;
  breakable->OnBreak.Add(WhileEnabled(), [this] {
    // Listeners run first, while both texts are still showing; the texts are hidden afterwards.
    OnCross.Fire(this);
    labelText->object().SetActive(false);
    valueText->object().SetActive(false);
  });
}

// The breakable keeps a level of its own, so change the level here to keep it, `CanCross` and the
// label in step.
void BonusBlock::SetLevel(int level) {
  breakable->SetLevel(level);
  _level = level;
  labelText->SetText(ToText(level));
}

void BonusBlock::SetValue(float value) {
  _value = value;
  // Seven significant digits without trailing zeros hide float noise: 1.3000001 shows as X1.3 and
  // 1 as X1.
  valueText->SetText(fmt::format("{}{:.7g}", valuePrefix, value));
}

void BonusBlock::SetColor(const Color& color) {
  breakable->SetColor(color);
  for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetColor(color, colorShaderProperty);
}

// Dereferences `pivot`, which `Describe` does not mark as required, so content must set it for
// callers of this.
Vector3 BonusBlock::GetPivotPoint() const { return pivot->Position(); }

void FinalBlock::Describe(Type<FinalBlock>& type) { type.Field("pivot", &FinalBlock::pivot); }

Vector3 FinalBlock::Pivot() const { return pivot->Position(); }

}  // namespace Piecemeal::Runner::Level
