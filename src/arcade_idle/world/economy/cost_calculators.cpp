/*
 * Computes price tables for ranges of levels. Two calculators work from a formula, and three take
 * the table of another calculator and shift, accumulate or round it, so they can be chained.
 * Validation walks such a chain to refuse a circular one before prices are asked for. Prices pass
 * through a whole-number rounding at each stage, so a later stage works on rounded input.
 */
#include "arcade_idle/world/economy/cost_calculators.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/fields/type.h"

namespace Piecemeal::Marvesk::Economy {
namespace {

/// Calls `costAt` with each level's position in the range, in order.
template <class CostAt>
std::vector<LevelCost> Tabulate(Vector2Int levels, CostAt costAt) {
  std::vector<LevelCost> costs;
  // The position starts at 0 whatever the first level is, and calls run upwards, which the running
  // sum in `CostCalculatorSoftStart` relies on. A range whose end lies below its start gives an
  // empty table.
  for (int level = levels.x; level <= levels.y; ++level) costs.push_back({level, costAt(level - levels.x)});
  return costs;
}

}  // namespace

float WholeCost(float cost) { return static_cast<float>(CeilToInt(cost)); }

void LevelCost::Describe(Type<LevelCost>& type) {
  type.Field("level", &LevelCost::level).Field("cost", &LevelCost::cost);
}

void CostCalculator::Validate() {
  constexpr int kLongestChain = 16;
  int length = 0;
  for (Ref<CostCalculator> link = Source(); link; link = link->Source()) {
    // A circular chain has no null end, so the walk is cut off by length: 16 sources pass, the
    // 17th throws. Without this, `GetLevelCosts` would recurse endlessly.
    if (++length > kLongestChain) throw ContentError("the calculators derive their costs from each other");
  }
}

void CostCalculatorExponential::Describe(Type<CostCalculatorExponential>& type) {
  type.MenuEntry("Marvesk/Game Economy/Cost Calculator/Exponential")
      .Field("baseCost", &CostCalculatorExponential::baseCost)
      .Field("friction", &CostCalculatorExponential::friction);
}

std::vector<LevelCost> CostCalculatorExponential::GetLevelCosts(Vector2Int levels) const {
  // Each price comes from the unrounded formula, so rounding does not build up. With base 20 and
  // friction 0.2 the first three levels cost 20, 25 (from 24.4) and 30 (from 29.8).
  return Tabulate(levels,
                  [&](int i) { return WholeCost(baseCost * std::exp(friction * static_cast<float>(i))); });
}

void CostCalculatorSoftStart::Describe(Type<CostCalculatorSoftStart>& type) {
  type.MenuEntry("Marvesk/Game Economy/Cost Calculator/Soft")
      .Field("baseCost", &CostCalculatorSoftStart::baseCost)
      .Field("friction", &CostCalculatorSoftStart::friction);
}

std::vector<LevelCost> CostCalculatorSoftStart::GetLevelCosts(Vector2Int levels) const {
  float sum = 0;
  return Tabulate(levels, [&](int i) {
    // The rounded sum is carried on to the next level. With base 20 and friction 0.2: 20, then 20
    // + 36.4 gives 57, then 57 + 66.3 gives 124.
    return sum = WholeCost(sum + std::pow(baseCost, friction * static_cast<float>(i) + 1));
  });
}

void CostCalculatorRelativeLinear::Describe(Type<CostCalculatorRelativeLinear>& type) {
  type.MenuEntry("Marvesk/Game Economy/Cost Calculator/Relative Linear")
      .Field("levelOffset", &CostCalculatorRelativeLinear::levelOffset, -kHighestPricedLevel,
             kHighestPricedLevel)
      .Required("source", &CostCalculatorRelativeLinear::source);
}

std::vector<LevelCost> CostCalculatorRelativeLinear::GetLevelCosts(Vector2Int levels) const {
  // The source is asked from `levels.x`, not from the shifted start, because a formula counts its
  // positions from the first level asked for. For levels 1 to 20 and offset 14 it prices 1 to 34,
  // and level 1 takes the price of 15.
  const std::vector<LevelCost> shifted = source->GetLevelCosts({levels.x, levels.y + levelOffset});
  return Tabulate(levels, [&](int i) {
    const auto entry = std::ranges::find(shifted, levels.x + i + levelOffset, &LevelCost::level);
    // A negative offset can point below the range asked for: with offset -3, level 1 looks for -2,
    // finds nothing and costs 0.
    return entry == shifted.end() ? 0 : WholeCost(entry->cost);
  });
}

void CostCalculatorRelativeHyper::Describe(Type<CostCalculatorRelativeHyper>& type) {
  type.MenuEntry("Marvesk/Game Economy/Cost Calculator/Relative Hyper")
      .Base<CostCalculatorRelativeLinear>()
      .Field("friction", &CostCalculatorRelativeHyper::friction);
}

std::vector<LevelCost> CostCalculatorRelativeHyper::GetLevelCosts(Vector2Int levels) const {
  std::vector<LevelCost> costs = CostCalculatorRelativeLinear::GetLevelCosts(levels);
  float sum = 0;
  // With friction 0.5, shifted costs of 90 and 120 become 10 (from 9.5) and 21 (from 10 + 10.95).
  for (LevelCost& entry : costs) entry.cost = sum = WholeCost(sum + std::pow(entry.cost, friction));
  return costs;
}

void CostCalculateRound::Describe(Type<CostCalculateRound>& type) {
  constexpr int kMostDigits = 11;
  type.MenuEntry("Marvesk/Game Economy/Cost Calculator/Round")
      .Required("costCalculator", &CostCalculateRound::costCalculator)
      .Field("digitPlacesToRoundOffFrom", &CostCalculateRound::digitPlacesToRoundOffFrom, 0, kMostDigits);
}

std::vector<LevelCost> CostCalculateRound::GetLevelCosts(Vector2Int levels) const {
  std::vector<LevelCost> costs = costCalculator->GetLevelCosts(levels);
  for (LevelCost& entry : costs) entry.cost = Round(entry.cost);
  return costs;
}

float CostCalculateRound::Round(float cost) const {
  // The logarithm below needs a positive cost.
  if (cost <= 0) return 0;
  const int digits = FloorToInt(std::log10(cost) + 1);
  // For a cost of 1234 there are 4 digits; with 2 places the unit is 1000 and the result 1000,
  // with 3 places the unit is 100 and the result 1200. A tie such as 2500 with 2 places goes to
  // 2000.
  const float unit = std::pow(10.f, static_cast<float>(digits + 1 - digitPlacesToRoundOffFrom));
  return static_cast<float>(RoundToInt(unit * std::nearbyint(cost / unit)));
}

}  // namespace Piecemeal::Marvesk::Economy
