#pragma once

#include <vector>

#include "arcade_idle/world/economy/cost_calculators.h"
#include "engine/core/curve.h"

namespace Piecemeal::Marvesk::Economy {

/// A cost table: one whole-number price for each level of a range.
/// A file that lists no `levelCosts` has them filled from its calculator, or else its curve, as it loads.
class CostData : public Asset {
 public:
  static void Describe(Type<CostData>& type);

  Vector2Int levels{1, 20};  ///< The first and the last level.
  Curve costPerLevelCurve;   ///< The same table drawn as a curve of cost over level.
  Ref<CostCalculator> costCalculator;
  std::vector<LevelCost> levelCosts;

  Ref<CostCalculator> GetCostCalculator() const { return costCalculator; }
  Vector2Int Levels() const { return levels; }
  const Curve& CostPerLevelCurve() const { return costPerLevelCurve; }
  const std::vector<LevelCost>& LevelCosts() const { return levelCosts; }

  /// Logs an error when it answers false.
  bool HasCostOfLevel(int level) const;
  /// The same question, for a caller to which the table's end is no error.
  bool Prices(int level) const;
  /// Raises `InvalidOperationError` for a level that the table lacks.
  float GetCostOfLevel(int level) const;

  /// The designer's ways to fill the table; each redraws the curve.
  void UseCalculator();
  void UseCurve();
  void SaveCurrent() { SetCurveFromCosts(); }
  void SetCurveFromCosts();

 private:
  void Validate() override;
};

}  // namespace Piecemeal::Marvesk::Economy
