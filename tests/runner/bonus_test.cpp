#include "engine/core/time.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/text.h"
#include "runner/bonus/bonus_blocks_controller.h"
#include "runner/gear/gun_controller.h"
#include "runner/track_test.h"
#include "shell/flow/storage_manager.h"

namespace Piecemeal::Runner {
namespace {

using Level::BonusBlocksController;
using testing::ElementsAre;
using testing::IsEmpty;

class BonusTest : public TrackTest {
 protected:
  /// The character starts 2 units before the finish, and the bank stands at `bankZ`; `more` adds objects.
  void OpenFinish(float bankZ, std::string_view more = "") {
    Open(fmt::format(R"(
      {{"template": "track/line", "position": [0, 0, 97], "LevelEndTrigger": {{"senseOnStopOnly": false}}}},
      {{"template": "track/line", "position": [0, 0, {}], "BonusCompleteTrigger": {{"senseOnStopOnly": false}}}},
      {{"name": "Door", "BonusMoneyBank": {{"door": ".", "openRotation": [0, 90, 0]}}}}{})",
                     bankZ, more),
         R"("position": [0, 0, 94])");
  }

  static int Score() { return Service<Zuvel::StorageManager>()->CurrentScore(); }
};

TEST_F(BonusTest, TheLadderCountsUpInPlaceLevelValueAndColour) {
  Open();
  const auto ladder = Find<BonusBlocksController>();
  std::vector<std::string> rungs;
  for (const auto& block : ladder->BonusBlocks())
    rungs.push_back(block->labelText->GetText() + " " + block->valueText->GetText());
  EXPECT_THAT(rungs, ElementsAre("-2 X1", "-1 X1.1", "0 X1.2", "1 X1.3", "2 X1.4"));
  EXPECT_THAT(ladder->GetBlock(4)->transform().Position(), IsNear({0, 0.5f, 112}));
  EXPECT_THAT(ladder->GetFinalBlock()->Pivot(), IsNear({0, 0, 115}));
  EXPECT_EQ(ladder->GetBlock(2)->renderers[0]->GetColor(), kRed);
  EXPECT_EQ(ladder->GetBlock(3)->renderers[0]->GetColor(), kGreen);
  EXPECT_EQ(ladder->GetMaxIndexOfPlayer(0), 3);
  EXPECT_EQ(ladder->GetMaxIndexOfPlayer(500), 4);
}

TEST_F(BonusTest, ARollThatReachesTheBankScoresBlocksBankAndEveryPieceLeft) {
  // The bank is reached after 14 units at 20 a second, while the three pieces of armour take 0.9 s to go.
  OpenFinish(111);
  TheBody()->AddParts(1);
  TheBody()->AddParts(6);
  Named("Steering")->transform().SetLocalPosition({1.5f, 0, 0});
  RunTo(96);
  const double finishedAt = Time::Now();
  ASSERT_TRUE(WaitUntil([this] { return !wins.empty(); }));

  // The blocks of level 0 or less are worth 1, 1.1 and 1.2, each rounded up.
  EXPECT_EQ(Score(), (1 + 2 + 2) + 100 + 40 * 5);
  EXPECT_NEAR(Time::Now() - finishedAt, 0.1 + 3 * 0.3 + 40 * 0.05, 0.15);
  EXPECT_THAT(PositionOf("Steering"), IsNear({0, 0, 110.3f}, 0.5f));
  EXPECT_THAT(Named("Door")->transform().Forward(), IsNear(kRight));
  EXPECT_FALSE(Find<BonusBlocksController>()->GetBlock(2)->breakable);
  EXPECT_TRUE(Find<BonusBlocksController>()->GetBlock(3)->breakable);
  EXPECT_FALSE(Find<Drennix::Player::GunController>()->IsActive());
  EXPECT_EQ(TheBody()->CurrentParts(), 0);
  EXPECT_THAT(wins, ElementsAre(1, 0));
  EXPECT_THAT(fails, IsEmpty());
}

TEST_F(BonusTest, TheRollShedsAtItsOwnPaceAtAnyFrameRate) {
  // The three pieces of armour take 0.9 s and the 40 pieces 2 s, two to a frame at 10 frames a second. The
  // bank, 40 units past the finish, is reached with 17 pieces left.
  for (const int rate : {10, 30, 60, 144}) {
    framesPerSecond = rate;
    wins.clear();
    OpenFinish(137);
    double finishedAt = 0;
    Service<SignalBus>()->Subscribe<RunnerSignals::BonusReachedSignal>(Named("Run"),
                                                                       [&] { finishedAt = Time::Now(); });
    TheBody()->AddParts(1);
    TheBody()->AddParts(6);
    RunTo(96);
    ASSERT_TRUE(WaitUntil([this] { return !wins.empty(); })) << rate;

    EXPECT_NEAR(Score(), (1 + 2 + 2) + 100 + 17 * 5, 5) << rate;
    EXPECT_NEAR(Time::Now() - finishedAt, 0.1 + 3 * 0.3 + 40 * 0.05, 2.0 / rate) << rate;
  }
}

TEST_F(BonusTest, ArmourEarnedJustBeforeTheFinishGoesWithTheRollAtAnyFrameRate) {
  // The pick-up lies 0.3 units, 0.03 s, before the finish: the armour that it earns would hand the body and
  // the gun over 0.15 s later, after the roll has begun.
  for (const int rate : {30, 60, 144}) {
    framesPerSecond = rate;
    wins.clear();
    OpenFinish(200, R"(, {"name": "PickUp", "template": "track/line", "position": [0, 0, 96.3],
      "BoxCollider": {"size": [8, 4, 0.2]}, "CollectibleParts": {"amount": 2}})");
    TheBody()->AddParts(1);
    RunTo(96);
    // The character stands at the finish until the roll begins and the gun goes off.
    bool gunInRoll = false;
    ASSERT_TRUE(WaitUntil([&] {
      gunInRoll |= PositionOf("Player").z > 97 && Find<Drennix::Player::GunController>()->IsActive();
      return !wins.empty();
    })) << rate;

    EXPECT_FALSE(Scenes::FindObject("PickUp")) << rate;
    EXPECT_FALSE(gunInRoll) << rate;
    EXPECT_FALSE(Named("Boots")->IsActive()) << rate;
    EXPECT_EQ(TheBody()->CurrentParts(), 0) << rate;
    EXPECT_FALSE(std::ranges::any_of(TheBody()->UnitParts(), &Piece::IsActive)) << rate;
  }
}

TEST_F(BonusTest, ARollThatRunsOutOfPiecesWinsWhereItStopsWithoutTheBank) {
  // Five pieces last a quarter of a second, which is 5 units: past the first block only.
  OpenFinish(111);
  Lose(35);
  RunTo(96);
  Wait(2);
  EXPECT_THAT(wins, ElementsAre(1, 0));
  EXPECT_NEAR(PositionOf("Player").z, 101.3f, 0.6f);
  EXPECT_EQ(Score(), 1);

  OpenFinish(111);
  EXPECT_EQ(Score(), 0);
}

}  // namespace
}  // namespace Piecemeal::Runner
