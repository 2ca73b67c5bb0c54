/*
 * Follows the pieces that make up the runner's body as they are lost, regained, shown and carved
 * away, and checks what depends on their number: failing the level, the gait and the debris. A
 * plain body has 40 pieces, ten in each of the regions Left, Right, Chest and Head. Open loads the
 * track, then Lose and AddParts change the body directly, or RunTo moves the runner into obstacles
 * and pick-ups.
 */
#include "engine/animation/animation_player.h"
#include "runner/track_test.h"

namespace Piecemeal::Runner {
namespace {

using BodyPart::Player::BodyState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BodyTest : public TrackTest {
 protected:
  static int Shown(std::string_view region) {
    return Find<BodyPart::Player::UnitBodyPart>(region)->ActiveScraps();
  }
  static std::string Playing(int layer) { return Find<AnimationPlayer>()->Layer(layer)->Current()->Name(); }
};

TEST_F(BodyTest, TheLevelFailsAtThreeUnitsAndAgainWithEachFurtherLoss) {
  Open();
  // The runner must be under way, or the check that failing stops it would prove nothing.
  RunTo(1);
  Lose(36);
  EXPECT_THAT(fails, IsEmpty());
  Lose(1);
  // With 40 units less 37, three remain. The 0 is the body's own signal and the 1 the manager's
  // answer, which is heard first because it is sent while the 0 is still being delivered.
  EXPECT_THAT(fails, ElementsAre(1, 0)) << "the manager's own comes inside the first delivery";
  Lose(1);
  // Each further loss repeats the body's signal, but the manager answers just once.
  EXPECT_THAT(fails, ElementsAre(1, 0, 0));
  EXPECT_EQ(CountLogged("LevelManager: LevelFail 1"), 1);

  const Vector3 stoppedAt = PositionOf("Player");
  Wait(1);
  EXPECT_EQ(PositionOf("Player"), stoppedAt);
}

TEST_F(BodyTest, RemovingAHiddenPieceChangesNothing) {
  Open();
  const Ref<Piece> piece = PiecesOf("Head").front();
  piece->Remove();
  // Only the first removal counts; repeating it, on the piece or through the body, must not lower
  // the tallies below 39.
  piece->Remove();
  TheBody()->RemoveScrap(piece);
  EXPECT_EQ(TheBody()->CurrentParts(), 39);
  EXPECT_EQ(TheBody()->TotalCollectedScraps(), 39);
}

TEST_F(BodyTest, UnlistedRegionsRefillFirstThenTheListedOnesEachFromTheBottom) {
  Open();
  for (const char* region : {"Left", "Right", "Chest", "Head"}) Lose(4, region);
  TheBody()->AddParts(6);
  // Each region is down to 6. The unlisted legs share the six new pieces, three each, before Head
  // and Chest get any.
  EXPECT_THAT((std::array{Shown("Left"), Shown("Right"), Shown("Head"), Shown("Chest")}),
              ElementsAre(9, 9, 6, 6));
  TheBody()->AddParts(7);
  // Of seven pieces the legs take the two they lack, Head takes four and Chest the last one.
  EXPECT_THAT((std::array{Shown("Head"), Shown("Chest")}), ElementsAre(10, 7));
  EXPECT_TRUE(PiecesOf("Chest").front()->IsActive());

  TheBody()->AddParts(0);
  EXPECT_EQ(TheBody()->CurrentParts(), 38) << "any pick-up shows at least one piece";
  TheBody()->AddParts(50);
  EXPECT_EQ(TheBody()->BodyProgress(), 1);
}

TEST_F(BodyTest, APieceOfSeveralUnitsComesAndGoesWhole) {
  // Adds two pieces of three units each, for a total of 46.
  Open("", R"("overrides": {"Head": {"children": [
    {"name": "Heavy", "template": "track/loose", "UnitPart": {"madeOfUnits": 3}, "repeat": {"count": 2}}]}})");
  for (const Ref<Piece>& piece : PiecesOf("Head")) {
    if (piece->MadeOfUnits() == 3) piece->Remove();
  }
  EXPECT_EQ(TheBody()->CurrentParts(), 40);
  TheBody()->AddParts(5);
  // The first heavy piece uses three of the five units. The second is shown whole for the
  // remaining two, so six units return.
  EXPECT_EQ(TheBody()->CurrentParts(), 46);
}

TEST_F(BodyTest, AnInactiveBodyOnlyKeepsTheTally) {
  Open();
  Lose(36);
  TheBody()->SetActive(false);
  TheBody()->AddParts(4);
  Lose(1);
  EXPECT_EQ(TheBody()->CurrentParts(), 4);
  // The four units left, plus 4 and less 1. The shown parts stay at 4, and no failure is sent.
  EXPECT_EQ(TheBody()->TotalCollectedScraps(), 7);
  EXPECT_THAT(fails, IsEmpty());
}

TEST_F(BodyTest, TheGaitFollowsTheLegsThatKeepSevenTenths) {
  Open();
  Lose(3, "Left");
  Lose(3, "Right");
  // Seven of ten pieces is exactly seven tenths, which still counts as a sound leg; the
  // eighth-lowest share, six, does not.
  EXPECT_EQ(Playing(0), "Run");
  Lose(1, "Left");
  EXPECT_EQ(Playing(0), "Hop");
  Lose(1, "Right");
  EXPECT_EQ(TheBody()->GetBodyState(), BodyState::LostBothLegs);
  EXPECT_EQ(Playing(0), "Crawl");
  TheBody()->AddParts(2);
  // The two pieces go one to each leg, which lifts both back to seven.
  EXPECT_EQ(Playing(0), "Run");

  RunTo(1);
  EXPECT_EQ(Find<AnimationPlayer>()->Layer(0)->Current()->Parameters(), Vector2(0, 1));
  Fire<RunnerSignals::BonusReachedSignal>();
  EXPECT_EQ(Playing(1), "Roll");
}

TEST_F(BodyTest, ADragLeansTheRunnerAsFarAtAnyFrameRate) {
  for (const int rate : {20, 60, 144}) {
    SCOPED_TRACE(rate);
    framesPerSecond = rate;
    Open();
    const auto lean = [] { return Find<AnimationPlayer>()->Layer(0)->Current()->Parameters().x; };
    Press({100, 300});
    Move({120, 300});
    EXPECT_FLOAT_EQ(lean(), 5 / 60.f) << "the most a second allows, in a sixtieth of one";
    Move({90, 300});
    // A move the other way swings straight to the opposite limit, without first passing through
    // the middle.
    EXPECT_FLOAT_EQ(lean(), -5 / 60.f);
    Release();
    EXPECT_EQ(lean(), 0);
  }
}

TEST_F(BodyTest, APieceFlashesAndSwellsAndIsAsBeforeHoweverFastItComesAndGoes) {
  Open();
  const Ref<Piece> lowest = PiecesOf("Left").front();
  EXPECT_EQ(PiecesOf("Head").back()->GetColor(), (Color{0, 0, 1, 1}));
  EXPECT_EQ(lowest->GetColor(), kRed);
  for (int time = 0; time < 3; ++time) {
    lowest->Remove();
    // The lowest piece is the only hidden one, so the single new part is bound to be this piece.
    TheBody()->AddParts(1);
    EXPECT_EQ(lowest->GetColor(), kWhite);
    // Four frames are too few for the flash and the swelling to finish, so each round begins on a
    // changed colour and size. Taking those as the originals would leave the piece white or too
    // large.
    Step(4);
  }
  EXPECT_GT(lowest->transform().LocalScale().x, 1);
  Wait(1);
  EXPECT_EQ(lowest->GetColor(), kRed);
  EXPECT_THAT(lowest->transform().LocalScale(), IsNear(kOne));
}

TEST_F(BodyTest, AnObstacleCarvesOutWhatItTouchesAsDebrisThatLastsTwoSeconds) {
  Open(R"({"template": "track/wall", "position": [0.3, 0, 3], "BoxCollider": {"size": [0.2, 1, 0.2]}})");
  RunTo(4);
  EXPECT_EQ(Shown("Right"), 5);
  EXPECT_EQ(TheBody()->CurrentParts(), 35);

  const auto pieces = Scenes::FindAll<Piece>();
  // The five carved pieces are hidden but still found, and five pieces of debris join the 40.
  ASSERT_THAT(pieces, SizeIs(45));
  EXPECT_TRUE(pieces.back()->object().HasTag("Untagged"));
  EXPECT_LT(pieces.back()->transform().Position().z, 3.5f) << "debris stays behind";
  Wait(2);
  // Only the debris goes; the body's hidden pieces stay.
  EXPECT_THAT(Scenes::FindAll<Piece>(), SizeIs(40));
}

TEST_F(BodyTest, TwoObstaclesInOnePlaceEachTakeTheirLimitAtAnyFrameRate) {
  for (const int rate : {10, 20, 144}) {
    framesPerSecond = rate;
    Open(R"({"template": "track/wall", "position": [0, 0, 5], "repeat": {"count": 2}})",
         R"("SimplePlayerMover": {"moveSpeed": 40})");
    // At speed 40 and 10 frames a second a frame covers four units. Ten units past the obstacles
    // take a quarter of a second, so the debris is still there to be counted.
    RunTo(15);
    EXPECT_EQ(TheBody()->CurrentParts(), 20) << rate;
    EXPECT_THAT(Scenes::FindAll<Piece>(), SizeIs(60)) << rate;
  }
}

TEST_F(BodyTest, APickUpAddsItsAmountOnceThoughItIsEnteredOnSeveralStepsOfAFrame) {
  framesPerSecond = 10;
  Open(
      R"({"name": "PickUp", "template": "track/line", "position": [0, 0, 3], "CollectibleParts": {"amount": 4}})");
  // Makes room for the pick-up: 20 plus 4 is 24, while entering twice would give 28.
  Lose(20);
  RunTo(6);
  EXPECT_EQ(TheBody()->CurrentParts(), 24);
  EXPECT_FALSE(Scenes::FindObject("PickUp"));
}

}  // namespace
}  // namespace Piecemeal::Runner
