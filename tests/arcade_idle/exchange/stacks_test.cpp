/*
 * Checks how carried wood is shown as a pile on the player's back, and how plants stack up in a
 * heap. The PileTest constructor chooses a wallet that stacks wood and hangs a stack module beside
 * it, before a test opens the yard. Gains and payments then go through the wallet, and the tests
 * compare the places of the units shown. A test may replace the module first, as the one for
 * columns does.
 */
#include "arcade_idle/exchange/stacks/linear_stack.h"
#include "arcade_idle/exchange/stacks/stack_modules.h"
#include "arcade_idle/world/plants/resource_growable.h"
#include "arcade_idle/yard_test.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PileTest : public YardTest {
 protected:
  PileTest() {
    walletClass = "PlayerStorageDynamicStack";
    walletFields += R"(, "stackables": ["yard#Wood"])";
    besideWallet = R"("children": [{"name": "Back", "position": [0, 1, 0],
                                    "LinearStackModule": {"stackRoot": ".", "maxStack": 6}}])";
  }

  // Places are relative to the player, so the results hold wherever the player stands.
  static std::vector<Vector3> Pile() {
    std::vector<Vector3> places;
    for (const auto& unit : Find<Player::StackModuleBase>()->resourcePreviews) {
      places.push_back(unit->transform().Position() - Named("Player")->transform().Position());
    }
    return places;
  }
};

TEST_F(PileTest, WholeUnitsOfPiledKindsStackUpAndComeBackAfterARestart) {
  Open();
  Give(2.5f);
  Give(0.5f);
  Wallet()->GainResource(Coin(), 4);
  // 2.5 + 0.5 makes three units, 0.2 apart from the root at height 1, and the 4 coins add none as
  // they are not stackable. The next unit is received at the fourth place, 1 + 3 * 0.2 = 1.6.
  EXPECT_THAT(Pile(), ElementsAre(IsNear({0, 1, 0}), IsNear({0, 1.2f, 0}), IsNear({0, 1.4f, 0})));
  EXPECT_THAT(Wallet()->GetReceiveOffset(), IsNear({0, 1.6f, 0}));
  Give(1.2f);
  Reopen();
  // The wallet holds 4.2, and the started fifth unit is shown as a whole one.
  EXPECT_THAT(Pile(), SizeIs(5));
}

TEST_F(PileTest, UnitsThatDidNotFitLeaveBeforeThePileShrinks) {
  Open(Sink(R"("requiredAmount": 5)"));
  Give(9);
  EXPECT_THAT(Pile(), SizeIs(6));
  StepIn();
  Wait(2);
  // Of 9 wood 6 are shown and 3 are not. The sink takes 5: the 3 unseen ones first, then 2 from
  // the pile, which leaves 4.
  EXPECT_THAT(Pile(), SizeIs(4));
  EXPECT_THAT(Units(), SizeIs(4));
}

TEST_F(PileTest, SpendingTheLastUnitClearsThePileAndTheNextStartsAtTheBottom) {
  Open();
  Give(5);
  Wallet()->ReduceResourceBy(Wood(), 5);
  Step();
  Give(1);
  Wait(0.5f);
  EXPECT_THAT(Units(), IsEmpty());
  Give(1);
  EXPECT_THAT(Pile(), ElementsAre(IsNear({0, 1, 0})));
}

TEST_F(PileTest, ColumnsFillARowAtATimeAndCloseTheirGaps) {
  besideWallet = R"("MultiStackModule": {"stackRoots": ["Left", "Right"]},
    "children": [{"name": "Left", "position": [-1, 0, 0]}, {"name": "Right", "position": [1, 0, 0]}])";
  Open();
  Give(4);
  // Units fill left, right, left, right. Without the first, the other three move up one place in
  // that order, and the upper right place is free for the next.
  Find<Player::MultiStackModule>()->Pop(0);
  EXPECT_THAT(Pile(), ElementsAre(IsNear({-1, 0, 0}), IsNear({1, 0, 0}), IsNear({-1, 0.2f, 0})));
  EXPECT_THAT(Wallet()->GetReceiveOffset(), IsNear({1, 0.2f, 0}));
}

TEST_F(PileTest, APileOfPlantsClosesItsGapsAndShowsItsSignWhenFull) {
  Open("", R"({"name": "Heap", "LinearStack": {"maxStackIndicator": "Full"}, "children": [{"name": "Full"}]},
    {"ResourceGrowable": {"resourceData": {"type": "PlantResourceData"}, "meshHeight": 2}, "repeat": {"count": 2}})");
  const auto plants = Scenes::FindAll<Resource::ResourceGrowable>();
  for (const auto& plant : plants) Find<Player::LinearStack>()->AddToStack(plant);
  // Two plants, each 2 high, put the sign at 4. Taking the lower one away drops the other to the
  // bottom and hides the sign.
  EXPECT_THAT(Named("Full")->transform().Position(), IsNear({0, 4, 0}));
  Find<Player::LinearStack>()->RemoveFromStack(plants[0]);
  EXPECT_THAT(plants[1]->transform().Position(), IsNear(kZero));
  EXPECT_FALSE(Named("Full")->IsActive());
}

}  // namespace
}  // namespace Piecemeal::ArcadeIdle
