/*
 * Plays level 3 by script and checks that quitting at an awkward moment neither loses progress nor
 * grants it twice. A test either plays part of the level or writes station records by hand, and
 * then calls Boot() to launch the game on what is stored. Progress is a snapshot taken before and
 * after such a launch and compared as a whole. Records written by hand must be in place before
 * Boot(), because the level reads them as it starts.
 */
#include "arcade_idle/exchange/stacks/stack_modules.h"
#include "arcade_idle/exchange/stations/collect_resource_trigger.h"
#include "arcade_idle/exchange/stations/resource_trigger_base.h"
#include "arcade_idle/exchange/wallet/resource_storage_base.h"
#include "arcade_idle/levels/idle_level_test.h"
#include "arcade_idle/world/checkpoints/checkpoint_controller.h"
#include "arcade_idle/world/stats/stats_holder.h"
#include "engine/scene/assets.h"
#include "engine/storage/preferences.h"
#include "engine/storage/records.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using Trigger::ResourceTriggerBase;
using Trigger::TriggerEntity;

constexpr int kStationCount = 10;

/// What a player would miss if it were lost.
struct Progress {
  // Compares every field, the amounts exactly, so a field added to the snapshot is checked without
  // further work.
  bool operator==(const Progress&) const = default;

  std::vector<Resource::ResourceEntity> wallet;
  size_t piled = 0;
  float owedForBarn = 0;
  // Follows the order of the names in Now(), so a differing position tells which object changed.
  std::vector<bool> shown;
  std::vector<float> stats;
  std::string goal;
};

class FarmTest : public IdleLevelTest {
 protected:
  FarmTest() : IdleLevelTest(3) {}

  // The level must be running, as the objects are looked up by type or name and used without a
  // check.
  static Progress Now() {
    Progress progress{.wallet = Find<Resource::ResourceStorageBase>()->GetEntity(),
                      .piled = Find<Player::LinearStackModule>()->resourcePreviews.size(),
                      .owedForBarn = Find<ResourceTriggerBase>("BarnSite")->CurrentRequiredAmount(),
                      .goal = Find<Checkpoint::CheckpointController>()->ActiveCheckpoint()->Name()};
    for (const char* name : {"Hutch", "Housing", "MeadowPad", "Meadow", "cow", "HillPad", "Hill"}) {
      progress.shown.push_back(Named(name)->IsActiveInHierarchy());
    }
    for (const auto& stat : Find<Stats::StatsHolder>()->stats) progress.stats.push_back(stat->CurrentValue());
    return progress;
  }

  /// As a kill leaves them just after a payment: the first stations are paid, and nothing else is written.
  static void StorePaid(int count) {
    // Entries that are not filled below stay at their defaults, which stand for stations that are
    // not paid.
    std::vector<TriggerEntity> stations(kStationCount);
    std::fill_n(stations.begin(), count, TriggerEntity{1000});
    stations[2] = {};  // The first machine, which holds what it has yet to convert.
    // The prefix is the number of the level that the constructor chose.
    Records::Save("3_stations", stations);
  }
};

TEST_F(FarmTest, QuittingInTheMiddleOfAPaymentLosesNothingAndTheLevelCanBeFinished) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Play(Playthrough("walk-to HomeField", "walk-to BarnSite") + "walk-to BarnSite 10\nwait 1"), "");
  const Progress before = Now();
  // The payment must really be half done, with something paid and something owed, or the relaunch
  // would prove nothing. The two checks after this one make sure that the pile and the goal are
  // worth comparing as well.
  ASSERT_THAT(before.owedForBarn, testing::AllOf(testing::Gt(0), testing::Lt(60)));
  ASSERT_GT(before.piled, 0u);
  ASSERT_EQ(before.goal, "Barn");

  ASSERT_TRUE(Boot());
  EXPECT_EQ(Play("until-text \"Raise a barn\" 2"), "");
  EXPECT_EQ(Now(), before);

  // The playthrough is resumed from its middle, so the player is first led back to where that part
  // begins.
  EXPECT_EQ(Play("walk-to HomeLane 10\nwalk-to MeadowLane 10\nwalk-to FarField 10\n" +
                 Playthrough("walk-to BarnSite")),
            "");
  EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 4);
}

TEST_F(FarmTest, TheGoalsCatchUpWithWhatWasPaidBeforeTheirTurn) {
  // Stations are stored as paid but no goal as done, so the chain of goals has to work through the
  // paid ones by itself to reach the speed upgrade.
  StorePaid(4);
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Play("until-text \"Buy speed\" 10"), "");
}

TEST_F(FarmTest, AGoalIsNeverStoredAsDoneBeforeItsPaymentIs) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Play(Playthrough("walk-to HomeField", "until-text \"Build the coin")), "");
  // Stops as soon as the second goal is stored as done. If the payment were written later than the
  // goal, the station's record would still lack it at this moment.
  ASSERT_TRUE(WaitUntil([] {
    return Records::Load<Checkpoint::CheckpointControllerEntity>("3_checkpoints").checkpoints[1].completed;
  }));
  EXPECT_EQ(Records::Load<std::vector<TriggerEntity>>("3_stations")[0].submittedAmount, 10);
}

TEST_F(FarmTest, ALastStationFoundPaidCompletesTheLevelAndRaisesTheCounterOnce) {
  StorePaid(kStationCount);
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Play("until-text \"COMPLETE\" 5\nclick WinButton\nwait 1"), "");
  EXPECT_EQ(Scenes::Active().Name(), "4");
  // The level started as 3, so a completion that was counted twice would leave 5 here.
  EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 4);
}

TEST_F(FarmTest, TheCoinsOnTheMeadowBridgeArePaidOnceThoughTheGameIsLaunchedAgain) {
  constexpr std::string_view kOverTheBridge = "walk-to HomeLane 10\nwalk-to MeadowLane 10\nwait 1";
  const auto coins = [] {
    return Find<Resource::ResourceStorageBase>()->Resources().AmountOf(
        Assets::Load<Resource::ResourceData>("idle/resources#Coins"));
  };
  const auto lying = [] {
    // Inactive objects are included, so that coins on ground that is not open yet are counted too.
    return Scenes::FindAll<Trigger::CollectResourceTrigger>(Inactive::Include).size();
  };
  StorePaid(4);
  ASSERT_TRUE(Boot());
  // Five coins lie on the bridge and five on the hill.
  ASSERT_EQ(lying(), 10u);
  const float before = coins();
  ASSERT_EQ(Play(std::string(kOverTheBridge)), "");
  ASSERT_EQ(coins(), before + 5);

  // The second round starts from a save that was itself loaded with the coins already taken, and
  // the sum must still be the one from the first crossing.
  for (int launch = 0; launch < 2; ++launch) {
    ASSERT_TRUE(Boot());
    EXPECT_EQ(lying(), 5u) << "the hill's, which is not bought yet";
    EXPECT_EQ(Play(std::string(kOverTheBridge)), "");
    EXPECT_EQ(coins(), before + 5);
  }
}

}  // namespace
}  // namespace Piecemeal::ArcadeIdle
