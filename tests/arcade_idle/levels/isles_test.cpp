/*
 * Plays level 5 by script and checks that saves taken partway bring back the same world. The long
 * test quits twice, compares snapshots around each launch and then finishes the level. The other
 * two watch objects that are thrown on the ground: a mine has to stop at its limit, and a chest's
 * coins have to add up over three launches. Each Play() goes on from where the one before left the
 * player, while Boot() starts again from the stored state.
 */
#include "arcade_idle/exchange/stacks/stack_modules.h"
#include "arcade_idle/exchange/stations/resource_trigger_base.h"
#include "arcade_idle/exchange/wallet/resource_storage_base.h"
#include "arcade_idle/levels/idle_level_test.h"
#include "arcade_idle/wiring/giveaway.h"
#include "arcade_idle/world/checkpoints/checkpoint_controller.h"
#include "arcade_idle/world/shop/item_holder_controller.h"
#include "arcade_idle/world/stats/stats_holder.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using testing::ElementsAre;

/// What a player would miss if it were lost.
struct Progress {
  bool operator==(const Progress&) const = default;

  std::vector<Resource::ResourceEntity> wallet;
  size_t piled = 0;
  // Holds the names of active objects only, so an expected list can be written out in full.
  std::vector<std::string> shown;
  std::vector<Stats::StatEntity> stats;
  std::vector<Shop::ItemEntity> items;
  std::string goal;
};

class IslesTest : public IdleLevelTest {
 protected:
  IslesTest() : IdleLevelTest(5) {}

  static Progress Now() {
    Progress progress{.wallet = Find<Resource::ResourceStorageBase>()->GetEntity(),
                      .piled = Find<Player::MultiStackModule>()->resourcePreviews.size(),
                      .stats = Find<Stats::StatsHolder>()->GetEntity(),
                      .items = Find<Shop::ItemHolderController>()->GetEntity(),
                      .goal = Find<Checkpoint::CheckpointController>()->ActiveCheckpoint()->Name()};
    for (const char* name : {"Cabin", "Wing", "Lookout", "Quarry", "Mouth", "Wildwood", "Cape"}) {
      if (Named(name)->IsActiveInHierarchy()) progress.shown.emplace_back(name);
    }
    // A plot has three possible stages, and only its pad carries the plot's name. The plots are
    // visited in a fixed order, so "Garden", "EastPlotPad", "Thicket" reads as west planted, east
    // for sale and north still wild.
    for (const std::string plot : {"WestPlot", "EastPlot", "NorthPlot"}) {
      for (const std::string& state : {std::string("Thicket"), plot + "Pad", std::string("Garden")}) {
        if (Named(plot)->transform().Find(state)->object().IsActiveInHierarchy())
          progress.shown.push_back(state);
      }
    }
    return progress;
  }

  // Kept apart from the snapshot, because it is asked for only while the lodge is being paid.
  static float OwedForLodge() {
    return Find<Trigger::ResourceTriggerBase>("LodgePad")->CurrentRequiredAmount();
  }
};

TEST_F(IslesTest, QuittingTwiceOnTheWayLosesNothingAndTheLevelCanBeFinished) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Play(Playthrough("walk-to Glade0", "# The lodge's last") + "walk-to LodgePad 10\nwait 4"), "");
  const float owed = OwedForLodge();
  // Proves that the launch below interrupts a payment that has begun but is not complete.
  ASSERT_THAT(owed, testing::AllOf(testing::Gt(0), testing::Lt(36)));
  Progress before = Now();
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Play("until-text \"Upgrade the cabin\" 2"), "");
  EXPECT_EQ(OwedForLodge(), owed);
  EXPECT_EQ(Now(), before);

  // The script simply continues at the lodge, so this part also shows that the restored level can
  // be played on.
  ASSERT_EQ(Play(Playthrough("# The lodge's last", "# The second garden")), "");
  before = Now();
  // Pins down the situation before the second quit, so that a change to the playthrough cannot
  // quietly turn the comparison into an easier one.
  ASSERT_THAT(before.shown, ElementsAre("Cabin", "Wing", "Lookout", "Quarry", "Mouth", "Wildwood", "Garden",
                                        "EastPlotPad", "Thicket"));
  ASSERT_THAT(
      before.items,
      ElementsAre(Shop::ItemEntity{"Lodge", false, true}, Shop::ItemEntity{"Boots", false, true},
                  Shop::ItemEntity{"Gem", false, true}, Shop::ItemEntity{"Chest", false, true},
                  Shop::ItemEntity{"Harvest", false, false}, Shop::ItemEntity{"Beacon", true, false}));
  ASSERT_TRUE(Boot());
  EXPECT_EQ(Play("until-text \"Make a second garden\" 2"), "");
  EXPECT_EQ(Now(), before);

  // The remaining script expects the player near the second garden, so the walk there comes first.
  EXPECT_EQ(Play("walk-to CampCross 10\nwalk-to WildwoodCross 10\n" + Playthrough("# The second garden")),
            "");
  EXPECT_EQ(Preferences::GetInt("CurrentLevel"), 6);
}

TEST_F(IslesTest, AMineThatIsLeftRunningStopsThrowingGems) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Play(Playthrough("walk-to Glade0", "until-text \"Dig up") + "wait 45"), "");
  // Equality checks both sides: the mine ran long enough to reach its limit, and it did not go
  // past it.
  EXPECT_EQ(Named("Spoil")->transform().ChildCount(), Find<Wiring::Giveaway>("Spoil")->mostLying);
}

TEST_F(IslesTest, TheChestOpensOnceInASavedGameAndNoCoinIsMintedOrLostWhenTheGameEnds) {
  // Coins that were thrown and not yet picked up are children of this object, so counting the
  // children counts the coins.
  const auto lying = [] { return static_cast<float>(Named("Hoard")->transform().ChildCount()); };
  // The lodge's rent lies about too, and the way to the chest may pass some of either.
  const auto owned = [&] {
    // Coins are the second entry of the wallet by now, and at() throws if that entry is absent.
    // Adding both heaps on the ground keeps the sum the same when a coin is merely picked up.
    return Find<Resource::ResourceStorageBase>()->GetEntity().at(1).amount + lying() +
           static_cast<float>(Named("Rent")->transform().ChildCount());
  };
  const std::string toTheChest = "walk-to CampCross 15\nwalk-to QuarryCross 15\nwait 1\n";
  std::string pickUpAll;
  // Two more attempts than the chest has coins. An attempt may find nothing left, so each is
  // marked as one that is allowed to fail.
  for (int i = 0; i < 14; ++i) pickUpAll += "try walk-to Pickup 3\n";

  ASSERT_TRUE(Boot());
  ASSERT_EQ(Play(Playthrough("walk-to Glade0", "walk-to ChestSpot")), "");
  const float before = owned();
  ASSERT_EQ(Play("walk-to ChestSpot 15\nwait 2.5\ntry walk-to Pickup 3\nwait 1"), "");
  // Some coins must be taken and some must still lie there, so that the launch below has to
  // restore both parts.
  ASSERT_THAT(lying(), testing::AllOf(testing::Gt(0), testing::Lt(12)));
  // The chest adds 12 coins in all, wherever they are at this moment.
  EXPECT_EQ(owned(), before + 12);

  ASSERT_TRUE(Boot());
  ASSERT_EQ(Play(toTheChest), "");
  // The chest must come back open, as a spot that could be used again would mint another 12.
  EXPECT_FALSE(Named("ChestSpot")->IsActiveInHierarchy());
  EXPECT_TRUE(Named("OpenLid")->IsActiveInHierarchy());
  EXPECT_EQ(owned(), before + 12);
  EXPECT_EQ(Play(pickUpAll + "wait 1"), "");
  EXPECT_EQ(lying(), 0);
  EXPECT_EQ(owned(), before + 12);

  ASSERT_TRUE(Boot());
  // Tries the chest once more on the third launch, when its coins are all collected and nothing is
  // left on the ground to hide a second opening.
  ASSERT_EQ(Play(toTheChest + "try walk-to ChestSpot 5\nwait 2"), "");
  EXPECT_EQ(lying(), 0);
  EXPECT_EQ(owned(), before + 12);
}

}  // namespace

}  // namespace Piecemeal::ArcadeIdle
