/*
 * Checks the cost tables of the economy: how each calculator or curve fills a range of levels, how
 * costs are rounded, what happens outside the range, and how a demo button steps through a table.
 * Each table is written as a JSON asset and loaded back, so the tests cover the reading of the
 * fields along with the arithmetic.
 */
#include "arcade_idle/world/economy/cost_data.h"
#include "arcade_idle/world/world_test.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace Piecemeal::Marvesk::Economy {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CostsTest : public ArcadeIdle::WorldTest {
 protected:
  Ref<CostData> Table(std::string_view fields) {
    // The counter gives every table in a test its own asset name, so a later table never
    // overwrites an earlier one's file.
    const std::string name = fmt::format("test/table{}", ++_tables);
    WriteContent("assets/" + name + ".json", fmt::format("{{{}}}", fields));
    return Assets::Load<CostData>(name);
  }

  std::vector<float> Costs(std::string_view fields) {
    std::vector<float> costs;
    for (const LevelCost& entry : Table(fields)->LevelCosts()) costs.push_back(entry.cost);
    return costs;
  }

 private:
  int _tables = 0;
};

TEST_F(CostsTest, EachWayOfFillingATableGivesItsFigures) {
  // Some expected figures depend on each other. Rounding turns the soft start's 20, 57, 124, 245
  // into 20, 60, 100, 200, and an offset of -1 yields the source's figures one level late with 0
  // in front. A cost that grows too large is capped at the int maximum, a reversed range gives an
  // empty table, and a curve value of 4.2 is rounded up to 5.
  const std::pair<const char*, std::vector<float>> cases[] = {
      {R"("levels": [1, 6], "costCalculator": {"type": "CostCalculatorExponential"})",
       {20, 25, 30, 37, 45, 55}},
      {R"("levels": [1, 6], "costCalculator": {"type": "CostCalculatorSoftStart"})",
       {20, 57, 124, 245, 465, 865}},
      {R"("levels": [5, 6], "costCalculator": {"type": "CostCalculatorRelativeLinear", "levelOffset": 4,
          "source": {"type": "CostCalculatorExponential"}})",
       {45, 55}},
      {R"("levels": [1, 3], "costCalculator": {"type": "CostCalculatorRelativeLinear", "levelOffset": -1,
          "source": {"type": "CostCalculatorExponential"}})",
       {0, 20, 25}},
      {R"("levels": [1, 4], "costCalculator": {"type": "CostCalculatorRelativeHyper",
          "source": {"type": "CostCalculatorExponential"}})",
       {4, 8, 12, 16}},
      {R"("levels": [1, 4], "costCalculator": {"type": "CostCalculateRound",
          "costCalculator": {"type": "CostCalculatorSoftStart"}})",
       {20, 60, 100, 200}},
      {R"("levels": [1, 2], "costCalculator": {"type": "CostCalculatorExponential", "friction": 200})",
       {20, 2147483647.f}},
      {R"("levels": [3, 2], "costCalculator": {"type": "CostCalculatorSoftStart"})", {}},
      {R"("levels": [1, 2], "costPerLevelCurve": [[1, 4.2], [2, 9]])", {5, 9}},
  };
  for (const auto& [fields, costs] : cases) EXPECT_EQ(Costs(fields), costs) << fields;
}

TEST_F(CostsTest, RoundingKeepsTheLeadingDigitsAndSendsHalvesToTheEvenNeighbour) {
  // One digit fewer than "digits" is kept: with 2, 1567 goes to the nearest thousand, and with 3,
  // 1234 goes to the nearest hundred. Exact halves go to the even neighbour, so 25 gives 20 but 35
  // gives 40. A negative cost gives 0.
  const struct {
    int digits;
    float cost, rounded;
  } cases[] = {{2, 1234, 1000}, {2, 1567, 2000}, {2, 57, 60},  {2, 35, 40},     {2, 25, 20},
               {2, 250, 200},   {2, 350, 400},   {2, 99, 100}, {2, 1000, 1000}, {2, 9999, 10000},
               {3, 1234, 1200}, {3, 14.5f, 14},  {2, 0, 0},    {2, -7, 0}};
  const auto round = Assets::Create<CostCalculateRound>();
  for (const auto& [digits, cost, rounded] : cases) {
    round->digitPlacesToRoundOffFrom = digits;
    EXPECT_EQ(round->Round(cost), rounded) << cost;
  }
}

TEST_F(CostsTest, ALevelOutsideTheTableIsReported) {
  const Ref<CostData> table = Table(R"("costCalculator": {"type": "CostCalculatorExponential"})");
  EXPECT_EQ(table->GetCostOfLevel(20), 895);
  // Asking about a missing level returns false and also logs an error, with a different message
  // above the range than below it. Only GetCostOfLevel throws.
  EXPECT_FALSE(table->HasCostOfLevel(21));
  EXPECT_FALSE(table->HasCostOfLevel(0));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the max defined level"), HasSubstr("is not found")));
  EXPECT_THROW(table->GetCostOfLevel(21), InvalidOperationError);
}

TEST_F(CostsTest, TheDemoButtonWalksTheTableAndHidesAtItsEnd) {
  Open(R"({"DemoUpgradeButton": {"costData": {"levels": [1, 1], "levelCosts": [{"level": 1, "cost": 20}]},
             "levelLabel": "Rank", "costLabel": "Cost", "logLabel": "Log", "upgradeButton": "Buy"},
           "children": [{"name": "Rank", "Text": {}}, {"name": "Cost", "Text": {}}, {"name": "Log", "Text": {}},
                        {"name": "Buy", "Button": {}}]})");
  EXPECT_EQ(Find<Text>("Cost")->GetText(), "20Coins");

  // The click reaches level 1, and the table has no price for level 2, so the button hides and one
  // error is logged.
  Find<Button>()->Click();
  EXPECT_EQ(Find<Text>("Rank")->GetText(), "Level 1");
  EXPECT_EQ(Find<Text>("Log")->GetText(), "Can't find the cost!");
  EXPECT_FALSE(Shows("Buy"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace

}  // namespace Piecemeal::Marvesk::Economy
