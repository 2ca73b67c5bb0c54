/*
 * Buys land, a hut and mill upgrades through trigger stations, then checks what the scene shows
 * and what the saved records hold. A typical test opens a world from JSON, pays a sink, lets
 * frames run and reopens the world on the same data folder, so that state has to travel through
 * the savers and back. The mill's level and the stations' payments lie under separate keys and
 * must still agree after a restart, whichever of the two loads first.
 */
#include <limits>

#include "arcade_idle/world/land/land_manager.h"
#include "arcade_idle/world/unlocks/triggered_upgradeable.h"
#include "arcade_idle/world/world_test.h"
#include "engine/graphics/effects/particle_system.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using Land::LandBlock;
using Land::LandEntity;
using Trigger::TriggeredUpgradeable;
using Trigger::TriggerEntity;

/// The parameter says whether the stations' saver starts before what they sell, or after it.
class UnlocksTest : public WorldTest, public testing::WithParamInterface<bool> {
 protected:
  void OpenWith(const std::string& goods) {
    // Sink stands before HutSink, so its payment is the front record under "stations".
    const std::string stations = R"({"name": "Stations", "ResourceTriggerEntity": {},
      "ResourceTriggerEntitySaver": {"key": "stations"}, "children": [
        {"name": "Sink", "template": "test/sink", "ResourceTriggerSink": {"hideAfterSatisfy": false}},
        {"name": "HutSink", "template": "test/sink", "ResourceTriggerSink": {"resetTrigger": false}}]})";
    Open(GetParam() ? stations + "," + goods : goods + "," + stations);
  }

  void OpenLand() {
    OpenWith(R"({"name": "Isle", "position": [0, 1, 0], "LandBlock": {"trigger": "Sink"}, "children": [
      {"name": "Plot", "LandItem": {}, "children": [{"name": "Hut"}],
       "TriggeredUnlockable": {"trigger": "HutSink", "model": "Hut", "tweenAnimation": {"type": "ScaleAnimation"},
                               "spawnEffectPrefab": {"ParticleSystem": {}}}}]})");
  }

  /// Levels 2, 3 and 4 cost 25, 30 and 37.
  void OpenMill() {
    OpenWith(R"({"UpgradeableTriggerEntitySaver": {"key": "mill"}, "TriggeredUpgradeable": {"trigger": "Sink",
      "maxLevel": 4, "costData": {"costCalculator": {"type": "CostCalculatorExponential"}}}})");
  }

  // These look their object up afresh on each call, because references do not outlive Reopen.
  static int MillLevel() { return Find<TriggeredUpgradeable>()->CurrentLevel(); }
  static float Height() { return Named("Isle")->transform().LocalPosition().y; }
  static size_t Effects() { return Scenes::FindAll<ParticleSystem>().size(); }
};

INSTANTIATE_TEST_SUITE_P(StationsLoadFirst, UnlocksTest, testing::Bool());

TEST_P(UnlocksTest, BoughtLandAndWhatWasBuiltOnItAppearAndComeBackWithoutAnimation) {
  OpenLand();
  int announced = 0;
  Find<LandBlock>()->onLandBlockUnlocked.Add(Named("Isle"), [&] { ++announced; });
  EXPECT_FALSE(Shows("Isle"));
  EXPECT_TRUE(Find<Land::LandItem>()->IsLocked());

  Pay(10);
  // One purchase raises the event twice, and this count pins that.
  EXPECT_EQ(announced, 2);
  // The land starts 6 below its place at y = 1 and has risen by the end of the 0.6 s wait.
  EXPECT_EQ(Height(), -5);
  Wait(0.6f);
  EXPECT_EQ(Height(), 1);
  EXPECT_FALSE(Shows("Sink") || Shows("Hut"));
  Pay(10, "HutSink");
  Wait(0.6f);
  EXPECT_TRUE(Shows("Hut"));
  EXPECT_EQ(Effects(), 1u);

  Reopen();
  // No frames are waited for before these checks, so a replayed rise or scale tween would still be
  // under way and fail them.
  EXPECT_TRUE(Shows("Hut"));
  EXPECT_FALSE(Shows("Sink"));
  EXPECT_EQ(Height(), 1);
  EXPECT_THAT(Named("Hut")->transform().LocalScale(), IsNear(kOne));
  Wait(1);
  EXPECT_EQ(Effects(), 0u);
}

// 9 of the 10 are paid before the restart, so the last 1 completes the purchase only if the 9 came
// back.
TEST_P(UnlocksTest, PartPaidLandStaysLockedAndKeepsItsPayment) {
  OpenLand();
  Pay(9);
  Reopen();
  EXPECT_FALSE(Shows("Isle"));
  Pay(1);
  EXPECT_TRUE(Shows("Isle"));
}

TEST_P(UnlocksTest, AnUpgradeKeepsItsLevelAndItsPartPaymentUpToTheTop) {
  OpenMill();
  Pay(25);
  EXPECT_EQ(MillLevel(), 2);
  // More than the sink's own price, and than that of the level that a fresh mill sells.
  Pay(27);
  // The 27 paid towards level 3 must survive a status update as well as the restarts: 30 - 27
  // leaves 3.
  Find<TriggeredUpgradeable>()->StatusUpdate();

  // The second restart reads what the restored run saved, so a payment lost while restoring shows
  // up here.
  for (int restarts = 0; restarts < 2; ++restarts) Reopen();
  EXPECT_EQ(MillLevel(), 2);
  EXPECT_EQ(Sink()->CurrentRequiredAmount(), 3);
  EXPECT_TRUE(Shows("Counter"));

  Pay(3);
  EXPECT_EQ(Sink()->CurrentRequiredAmount(), 37);
  // Level 4 is the mill's maxLevel, so the pad goes away with nothing left to sell.
  Pay(37);
  EXPECT_FALSE(Shows("Pad"));
  Reopen();
  EXPECT_EQ(MillLevel(), 4);
  EXPECT_FALSE(Shows("Pad"));
}

TEST_P(UnlocksTest, AnUpgradeGoesOnFileWithTheStationThatItEmptied) {
  using StationRecords = std::vector<TriggerEntity>;
  OpenMill();
  // Lets the saves of the start-up pass, so that the 20 is on file one frame after it is paid.
  Wait(2);
  Pay(20);
  Step();
  ASSERT_EQ(Records::Load<StationRecords>("stations").front(), TriggerEntity{20});
  // The stations wrote less than a second ago, and the mill writes at once.
  Pay(5);
  // Had the old 20 stayed on file beside level 2, a restart would count it towards the 30 for
  // level 3.
  Step();
  ASSERT_EQ(Records::Load<Trigger::UpgradeEntity>("mill").currentLevel, 2);
  EXPECT_EQ(Records::Load<StationRecords>("stations").front(), TriggerEntity{0})
      << "a kill now would count the payment again, towards the next level";
}

TEST_P(UnlocksTest, ARestoredPaymentThatCoversThePriceBuysTheLevelOnce) {
  // 25 is the exact price of level 2. 24.5 falls half a unit short and still has to buy it.
  for (const float paid : {25.f, 24.5f}) {
    SCOPED_TRACE(paid);
    Restart();
    // The records are written after the restart and before the world opens, so the mill and the
    // stations load them as an earlier run's.
    Records::Save("mill", Trigger::UpgradeEntity{1});
    Records::Save("stations", std::vector<TriggerEntity>{{paid}});
    OpenMill();
    EXPECT_EQ(MillLevel(), 2);
    EXPECT_EQ(Sink()->CurrentRequiredAmount(), 30);

    Reopen();
    Wait(1);
    EXPECT_EQ(MillLevel(), 2);
    EXPECT_EQ(Sink()->CurrentRequiredAmount(), 30) << "the payment is not counted again";
  }
}

TEST_P(UnlocksTest, WildRecordsLeaveAnUpgradeThatCanStillBeBought) {
  // The lowest int stands far below the first level and must load as that level; the huge payment
  // then lifts it by one, to 2.
  Records::Save("mill", Trigger::UpgradeEntity{std::numeric_limits<int>::min()});
  Records::Save("stations", std::vector<TriggerEntity>{{1e30f}});
  OpenMill();
  EXPECT_EQ(MillLevel(), 2) << "a payment beyond the price buys one level";
  EXPECT_EQ(Sink()->CurrentRequiredAmount(), 30);
  Pay(30);
  EXPECT_EQ(MillLevel(), 3);
}

// Built on WorldTest itself, so it takes no load-order parameter and runs once.
TEST_F(WorldTest, TheLandManagerPairsRecordsWithItsOwnBlocksInHierarchyOrder) {
  Open(R"({"LandManager": {"landObjectsParent": "."}, "children": [
            {"name": "East", "LandBlock": {"trigger": "Sink"}, "children": [{"name": "Cape", "LandBlock": {}}]},
            {"name": "West", "LandBlock": {}}, {"name": "Sink", "template": "test/sink"}]},
          {"name": "Abroad", "LandBlock": {}})");
  const auto manager = Find<Land::LandManager>();
  // True means still locked. Hierarchy order is East, Cape, West, so East is open, the other two
  // are locked and the fourth record has no block to go to.
  manager->SetEntity(std::vector<LandEntity>{{false}, {true}, {true}, {false}});
  manager->UnlockLand(Find<LandBlock>("West"));
  // Abroad lies outside the manager's parent, so this neither opens it nor adds a record.
  manager->UnlockLand(Find<LandBlock>("Abroad"));
  EXPECT_EQ(manager->GetEntity(), (std::vector<LandEntity>{{false}, {true}, {false}}));
  Step();
  EXPECT_FALSE(Shows("Sink") || Shows("Cape") || Shows("Abroad"));

  // East is the one managed block with a trigger, so the 4 is kept and the 9 is dropped.
  manager->SetEntity(std::vector<TriggerEntity>{{4}, {9}});
  EXPECT_EQ(manager->GetTriggerEntity(), std::vector<TriggerEntity>{{4}});
  EXPECT_EQ(manager->GetTriggerEntityDefault(), std::vector<TriggerEntity>{{0}});
  // After these calls the sink still asks its full 10, not 6.
  EXPECT_EQ(Sink()->CurrentRequiredAmount(), 10);
}

}  // namespace

}  // namespace Piecemeal::ArcadeIdle
