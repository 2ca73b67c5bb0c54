/*
 * Checks the upgrade row for a stat and the cells that show items, including prices, limits and
 * saved records. OpenRow links a stat to a price table and a wallet resource, and the tests click
 * its button and compare the three texts joined by Row(). Stats and items are loaded from assets
 * the fixture writes, and their savers restore them when the scene is reopened.
 */
#include "arcade_idle/world/shop/item_holder_controller.h"
#include "arcade_idle/world/stats/stat_holder_view.h"
#include "arcade_idle/world/stats/stats_holder.h"
#include "arcade_idle/world/world_test.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using Stats::Stat;
using Stats::StatEntity;

class ShopTest : public WorldTest {
 protected:
  ShopTest() {
    WriteContent("assets/test/stats.json",
                 R"({"Speed": {"defaultValue": 5, "increaseByEachLevel": 0.1, "maxLevel": 4},
                                               "Reach": {"defaultValue": 2}})");
    WriteContent("assets/test/items.json",
                 R"({"Axe": {"lockedFromStart": true}, "Hat": {"achievedFromStart": true}})");
  }

  /// The row starts before the stats' saver does.
  void OpenRow(int lastPricedLevel = 9) {
    Open(fmt::format(R"(
      {{"name": "Row", "ResourceCurrencyProvider": {{"resourceCurrency": "test/logs", "costData":
          {{"levels": [1, {}], "costCalculator": {{"type": "CostCalculatorExponential"}}}}}},
        "StatHolderView": {{"stat": "test/stats#Speed", "statImage": "Icon", "statNameText": "Title",
          "statLevelText": "Rank", "upgradeCurrencyImage": "Icon", "upgradeText": "Price", "upgradeButton": "Buy",
          "currencyProvider": "."}},
        "children": [{{"name": "Icon", "Image": {{}}}}, {{"name": "Title", "Text": {{}}}}, {{"name": "Rank", "Text": {{}}}},
                     {{"name": "Price", "Text": {{}}}}, {{"name": "Buy", "Button": {{}}}}]}},
      {{"StatsHolder": {{"stats": ["test/stats#Speed", "test/stats#Reach"]}}, "StatsHolderSaver": {{"key": "stats"}}}})",
                     lastPricedLevel));
  }

  static std::string Row() {
    return fmt::format("{} {} {}", Find<Text>("Title")->GetText(), Find<Text>("Rank")->GetText(),
                       Find<Text>("Price")->GetText());
  }
};

TEST_F(ShopTest, EveryUpgradeAddsExactlyOneLevel) {
  for (const auto& [start, step] : {std::pair{5.f, 0.1f}, {0.f, 0.7f}, {250.f, 0.01f}, {1.f, -0.1f}}) {
    const Ref<Stat> stat = Assets::Create<Stat>();
    stat->defaultValue = start;
    stat->increaseByEachLevel = step;
    stat->SetToDefault();
    // The level is worked out from the float value, so after hundreds of additions of 0.1 or 0.01
    // a plain truncation could fall one level short. Rounding to the nearest level is no remedy
    // either: below, a value 2.9 steps above the start must still be level 3.
    for (int level = 1; level < 500; ++level, stat->Upgrade()) ASSERT_EQ(stat->GetLevel(), level) << step;

    stat->SetValue(start + 2.9f * step);
    EXPECT_EQ(stat->GetLevel(), 3);
  }
}

TEST_F(ShopTest, AClickBuysOneLevelAtThePriceShownAndItSurvivesARestart) {
  OpenRow();
  EXPECT_EQ(Row(), "Speed Lvl 1 20");
  EXPECT_FALSE(Find<Button>()->Interactable());

  // The wallet fills while the shop is shut.
  Named("Row")->SetActive(false);
  // The amount covers the first price of 20 and leaves 24, one short of the next price of 25, so a
  // single further unit must enable the button. Switching the row off and on must not add a second
  // click listener. The wallet alone would not reveal one, since a second purchase could not be
  // paid, hence the listener count.
  Wallet()->GainResource(Logs(), 44);
  Named("Row")->SetActive(true);
  Find<Button>()->Click();
  EXPECT_EQ(Row(), "Speed Lvl 2 25");
  EXPECT_EQ(Held(), 24);
  EXPECT_FALSE(Find<Button>()->Interactable());
  Wallet()->GainResource(Logs(), 1);
  EXPECT_TRUE(Find<Button>()->Interactable());
  EXPECT_EQ(Find<Button>()->onClick.ListenerCount(), 1);

  Reopen();
  EXPECT_EQ(Row(), "Speed Lvl 2 25");
}

TEST_F(ShopTest, ARowStopsAtTheTopLevelOrAtTheEndOfItsPrices) {
  // With prices for levels 1 and 2 only, the row ends at level 3, where no price is left. With
  // nine prices the stat's own maxLevel of 4 ends it first. Six clicks are more than either case
  // needs.
  for (const auto& [lastPricedLevel, row] : {std::pair{2, "Speed Lvl 3 MAX"}, {9, "Speed Lvl 4 MAX"}}) {
    OpenRow(lastPricedLevel);
    Wallet()->GainResource(Logs(), 1000);
    for (int clicks = 0; clicks < 6; ++clicks) Find<Button>()->Click();
    EXPECT_EQ(Row(), row);
  }
}

TEST_F(ShopTest, AShortOrWildRecordLeavesTheShopStanding) {
  for (const float value : {3e38f, -3e38f}) {
    // One entry is saved for two stats, so Reach must keep its default of 2 and a single error is
    // logged. The value lies near the limit of a float, and the level must still stay between 1
    // and maxLevel; at level 1 the button remains usable.
    Records::Save("stats", std::vector<StatEntity>{{value}});
    OpenRow();
    Wallet()->GainResource(Logs(), 1000);
    const Ref<Stat> stat = Find<Stats::StatHolderView>()->stat;
    EXPECT_EQ(stat->GetLevel(), value > 0 ? stat->maxLevel : 1);
    EXPECT_EQ(Find<Button>()->Interactable(), value < 0);
    EXPECT_EQ(Assets::Load<Stat>("test/stats#Reach")->CurrentValue(), 2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Amount of stats is more")));
    Restart();
  }
}

TEST_F(ShopTest, ItemsShowTheirFlagsAndKeepThemOverARestart) {
  Open(R"({"ItemHolderController": {"itemDatas": ["test/items#Axe", "test/items#Hat"], "parent": "Cells",
             "itemHolderPrefab": {"Image": {}, "ItemHolder": {"previewImage": "."}}},
           "ItemsEntitySaver": {"key": "items"}, "children": [{"name": "Cells", "active": false}]})");
  // The cell is looked up on every call because reopening builds the scene anew. Its image is
  // black while the item is locked and white afterwards, and its alpha is 0.75 until the item is
  // achieved. The cells' parent is inactive, and they must be created and restored all the same.
  const auto cell = [](int index) { return Find<Shop::ItemHolderController>()->ItemHolders().at(index); };
  EXPECT_EQ(cell(0)->previewImage->color, (Color{0, 0, 0, 0.75f}));
  EXPECT_EQ(cell(1)->previewImage->color, (Color{1, 1, 1, 1}));

  cell(0)->Unlock();
  Reopen();
  EXPECT_EQ(cell(0)->previewImage->color, (Color{1, 1, 1, 0.75f}));

  cell(0)->Achieve();
  Reopen();
  EXPECT_EQ(cell(0)->GetEntity(), (Shop::ItemEntity{"Axe", false, true}));
}

}  // namespace

}  // namespace Piecemeal::ArcadeIdle
