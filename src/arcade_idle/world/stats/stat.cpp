/*
 * Derives a stat's level from its value, so no separate level is stored that could disagree.
 * Reading the level and upgrading both count through Steps, and the methods change the value
 * through SetValue, which tells the listeners.
 */
#include "arcade_idle/world/stats/stat.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/errors.h"
#include "engine/core/fields/type.h"
#include "engine/graphics/sprite.h"

namespace Piecemeal::ArcadeIdle::Stats {

void Stat::Describe(Type<Stat>& type) {
  type.MenuEntry("Zuvel/Stats/New Stat")
      .Field("statPreview", &Stat::statPreview)
      .Field("defaultValue", &Stat::defaultValue)
      .Field("currentValue", &Stat::currentValue)
      .Field("increaseByEachLevel", &Stat::increaseByEachLevel)
      .Field("maxLevel", &Stat::maxLevel);
}

void Stat::Validate() {
  // Steps and its tolerance divide by this.
  if (increaseByEachLevel == 0) throw ContentError("\"increaseByEachLevel\" must not be 0");
}

void Stat::SetValue(float value) {
  currentValue = value;
  OnUpdate.Fire(this);
}

double Stat::Steps() const {
  const double steps = (double{currentValue} - defaultValue) / increaseByEachLevel;
  // Floats rarely hold a step exactly: from 1 in steps of 0.1, a value of 1.3 comes out as about
  // 2.9999995 steps. That is within the tolerance of about 0.0000055, so it counts as 3 and the
  // level is 4, not 3.
  const double rounding = 2 * std::numeric_limits<float>::epsilon() *
                          (std::abs(double{currentValue}) + std::abs(defaultValue)) /
                          std::abs(increaseByEachLevel);
  return std::abs(steps - std::round(steps)) <= rounding ? std::round(steps) : steps;
}

int Stat::GetLevel() const { return ToInt(std::floor(Steps()) + 1); }

float Stat::WithinLevels(float value) const {
  // A negative step puts the top level below the default: from 5 in steps of -0.5, level 10 is
  // 0.5. The bounds are therefore sorted before clamping.
  const auto top = static_cast<float>(defaultValue + (maxLevel - 1.0) * increaseByEachLevel);
  return Clamp(value, std::min(defaultValue, top), std::max(defaultValue, top));
}

void Stat::Upgrade() {
  // Counted from the default, so that rounding cannot gather over many upgrades.
  SetValue(static_cast<float>(defaultValue + (Steps() + 1) * increaseByEachLevel));
}

}  // namespace Piecemeal::ArcadeIdle::Stats
