#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace Piecemeal::Marvesk::Economy {

/// The price of one level.
struct LevelCost {
  static void Describe(Type<LevelCost>& type);

  int Level() const { return level; }
  float Cost() const { return cost; }
  bool operator==(const LevelCost&) const = default;

  int level = 0;
  float cost = 0;
};

/// The highest level, and the largest level offset, that content may ask a price for.
inline constexpr int kHighestPricedLevel = 10'000;

/// Works out whole-number costs for a cost table. Costs clamp to the 32-bit range.
class CostCalculator : public Asset {
 public:
  /// One entry for each level from `levels.x` to `levels.y`, both included.
  virtual std::vector<LevelCost> GetLevelCosts(Vector2Int levels) const = 0;

 protected:
  /// The calculator that this one derives its costs from, if any.
  virtual Ref<CostCalculator> Source() const { return {}; }
  void Validate() override;
};

/// Each level costs e^`friction` times the one before.
class CostCalculatorExponential : public CostCalculator {
 public:
  static void Describe(Type<CostCalculatorExponential>& type);

  float baseCost = 20;
  float friction = 0.2f;

  std::vector<LevelCost> GetLevelCosts(Vector2Int levels) const override;
};

/// Each level adds a growing power of `baseCost` to the cost of the one before.
class CostCalculatorSoftStart : public CostCalculator {
 public:
  static void Describe(Type<CostCalculatorSoftStart>& type);

  float baseCost = 20;
  float friction = 0.2f;

  std::vector<LevelCost> GetLevelCosts(Vector2Int levels) const override;
};

/// Each level costs what the level `levelOffset` further on costs in `source`, or 0 when it has none.
class CostCalculatorRelativeLinear : public CostCalculator {
 public:
  static void Describe(Type<CostCalculatorRelativeLinear>& type);

  int levelOffset = 14;
  Ref<CostCalculator> source;

  std::vector<LevelCost> GetLevelCosts(Vector2Int levels) const override;

 private:
  Ref<CostCalculator> Source() const override { return source; }
};

/// Sums the shifted costs of `source`, each raised to the power `friction`.
class CostCalculatorRelativeHyper : public CostCalculatorRelativeLinear {
 public:
  static void Describe(Type<CostCalculatorRelativeHyper>& type);

  float friction = 0.2f;

  std::vector<LevelCost> GetLevelCosts(Vector2Int levels) const override;
};

/// Rounds the costs of another calculator to `digitPlacesToRoundOffFrom` - 1 leading digits.
class CostCalculateRound : public CostCalculator {
 public:
  static void Describe(Type<CostCalculateRound>& type);

  Ref<CostCalculator> costCalculator;
  int digitPlacesToRoundOffFrom = 2;

  std::vector<LevelCost> GetLevelCosts(Vector2Int levels) const override;
  /// Halves go to the even neighbour; 0 or less gives 0.
  float Round(float cost) const;

 private:
  Ref<CostCalculator> Source() const override { return costCalculator; }
};

/// The cost rounded up to a whole number in the 32-bit range.
float WholeCost(float cost);

}  // namespace Piecemeal::Marvesk::Economy
