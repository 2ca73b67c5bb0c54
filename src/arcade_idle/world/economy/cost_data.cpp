/*
 * Fills a price table from one of two sources and answers lookups in it. Whichever source is used,
 * the curve is redrawn from the finished table, so that both show the same whole-number prices.
 * Lookups search by level number rather than by index, so the entries need not be sorted or start
 * at a fixed level.
 */
#include "arcade_idle/world/economy/cost_data.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/fields/type.h"
#include "engine/core/log.h"

namespace Piecemeal::Marvesk::Economy {

void CostData::Describe(Type<CostData>& type) {
  type.MenuEntry("Marvesk/Game Economy/New Cost Data")
      .Field("levels", &CostData::levels)
      .Field("costPerLevelCurve", &CostData::costPerLevelCurve)
      .Field("costCalculator", &CostData::costCalculator)
      .Field("levelCosts", &CostData::levelCosts);
}

void CostData::Validate() {
  if (levels != glm::clamp(levels, 0, kHighestPricedLevel)) {
    throw ContentError(fmt::format("\"levels\" must lie between 0 and {}", kHighestPricedLevel));
  }
  // Prices listed in content are kept as they are. Otherwise a calculator takes precedence over a
  // curve, and with neither the table stays empty.
  if (!levelCosts.empty()) return;
  if (costCalculator) {
    UseCalculator();
  } else if (!costPerLevelCurve.IsEmpty()) {
    UseCurve();
  }
}

bool CostData::HasCostOfLevel(int level) const {
  if (Prices(level)) return true;
  if (level > levels.y) {
    Log::Error("Trying to get cost of level that is less than the max defined level on CostData");
  } else {
    Log::Error("The specified level is not found on CostData");
  }
  return false;
}

bool CostData::Prices(int level) const {
  // An entry above `levels.y` does not count here even if content lists it.
  return level <= levels.y && std::ranges::find(levelCosts, level, &LevelCost::level) != levelCosts.end();
}

float CostData::GetCostOfLevel(int level) const {
  const auto entry = std::ranges::find(levelCosts, level, &LevelCost::level);
  if (entry == levelCosts.end())
    throw InvalidOperationError(fmt::format("{} has no level {}", Name(), level));
  return entry->cost;
}

void CostData::UseCalculator() {
  levelCosts = costCalculator->GetLevelCosts(levels);
  SetCurveFromCosts();
}

void CostData::UseCurve() {
  levelCosts.clear();
  for (int level = levels.x; level <= levels.y; ++level) {
    // The old curve must be sampled for the whole range before it is redrawn below. A value of
    // 12.3 at level 2 becomes the price 13, and then the key at 2 becomes 13 as well.
    levelCosts.push_back({level, WholeCost(costPerLevelCurve.Evaluate(static_cast<float>(level)))});
  }
  SetCurveFromCosts();
}

void CostData::SetCurveFromCosts() {
  // Keys of levels that have left the table would otherwise stay on the curve.
  costPerLevelCurve.Clear();
  for (const LevelCost& entry : levelCosts)
    costPerLevelCurve.AddKey(static_cast<float>(entry.level), entry.cost);
}

}  // namespace Piecemeal::Marvesk::Economy
