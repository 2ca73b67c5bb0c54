/*
 * Runs a chain of four goals in a yard scene and checks which goal is active, when it is shown,
 * what a restart restores and which analytics calls go out. The fixture writes the goals as
 * assets, and OpenChain adds a controller, presenters and a saver around a sink that completes the
 * first goal. The tests and the controller share the loaded goal assets, so a change made through
 * one is seen by the other.
 */
#include "arcade_idle/player/hud/indicator.h"
#include "arcade_idle/world/checkpoints/checkpoint_controller.h"
#include "arcade_idle/yard_test.h"
#include "engine/storage/records.h"
#include "engine/ui/image.h"
#include "support/journal_calls.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using Checkpoint::CheckpointController;
using testing::ElementsAre;

/// "Pay" is completed by the sink and leads to "Build"; "Urgent" needs it too and outranks that. "Stroll" is
/// open from the start. Each is presented in the log, and "Pay" with the pointer and a panel after a second.
class CheckpointsTest : public YardTest {
 protected:
  CheckpointsTest() {
    WriteContent("assets/chain.json", R"({"Pay": {"priority": 1}, "Stroll": {"priority": 1},
      "Build": {"preconditions": ["chain#Pay"], "priority": 2, "presentUntilComplete": true},
      "Urgent": {"preconditions": ["chain#Pay"], "priority": 3}})");
  }

  /// The saver may come before the controller, and then it starts first.
  void OpenChain(bool saverFirst = false) {
    constexpr std::string_view kController =
        R"("CheckpointController": {"checkpoints": ["chain#Pay", "chain#Stroll", "chain#Build", "chain#Urgent"]})";
    constexpr std::string_view kSaver = R"("CheckpointEntitySaver": {"key": "chain"})";
    // Components start in the order they stand in the JSON, so the two placeholders after the name
    // decide whether the controller or the saver comes first.
    Open(kSink, fmt::format(R"(
      {{"name": "Chain", {}, {}, "CheckpointsEventSender": {{}},
       "TriggerCheckpoint": {{"trigger": "Sink", "checkpoint": "chain#Pay"}},
       "CheckpointPresenterIndicator": {{"checkpoint": "chain#Pay", "presentDelay": 1, "target": "Sink"}},
       "CheckpointPresenterView": {{"checkpoint": "chain#Pay", "presentDelay": 1, "view": "Goal"}},
       "CheckpointPresenterLog": {{"checkpoint": "chain#Build"}},
       "CheckpointPresenterLog#2": {{"checkpoint": "chain#Urgent"}}}},
      {{"Canvas": {{}}, "children": [{{"name": "Goal", "CanvasGroup": {{}}}},
        {{"name": "Pointer", "Rect": {{"size": 20}}, "Image": {{}}, "Indicator": {{"pointerImg": "."}}}}]}})",
                            saverFirst ? kSaver : kController, saverFirst ? kController : kSaver));
  }

  static std::string Active() { return Find<CheckpointController>()->ActiveCheckpoint()->Name(); }
  static void CompleteActive() { Find<CheckpointController>()->CompleteActiveCheckpoint(); }
  static Ref<Checkpoint::Checkpoint> Goal(const std::string& name) {
    return Assets::Load<Checkpoint::Checkpoint>("chain#" + name);
  }
  static void ExpectPayShown(bool shown) {
    EXPECT_EQ(Find<Image>("Pointer")->Enabled(), shown);
    EXPECT_EQ(Find<CanvasGroup>("Goal")->alpha, shown ? 1 : 0);
  }
};

// Pay wins the tie with Stroll at priority 1 because it is listed first. Completing it opens
// Urgent (3) and Build (2), which both outrank Stroll. The fifth pass completes Stroll a second
// time, and it must stay active.
TEST_F(CheckpointsTest, TheChainGoesByPriorityThenByOrderAndRestsOnTheLast) {
  OpenChain();
  std::vector<std::string> order;
  for (int i = 0; i < 5; ++i) {
    order.push_back(Active());
    CompleteActive();
  }
  EXPECT_THAT(order, ElementsAre("Pay", "Urgent", "Build", "Stroll", "Stroll"));
}

TEST_F(CheckpointsTest, AGoalIsShownAfterItsDelayUntilItsStationIsSatisfied) {
  OpenChain();
  Wait(0.9f);
  ExpectPayShown(false);
  Wait(0.7f);
  ExpectPayShown(true);
  Give(10);
  StepIn();
  Wait(3);
  ExpectPayShown(false);
  EXPECT_EQ(Active(), "Urgent");
}

TEST_F(CheckpointsTest, AGoalThatIsCompletedDuringItsDelayIsNeverShownNorAfterARestart) {
  OpenChain();
  CompleteActive();
  // Two seconds outlast the delay of one, so a presentation still pending when Pay was completed
  // would show up here.
  Wait(2);
  ExpectPayShown(false);
  Reopen();
  Wait(2);
  ExpectPayShown(false);
}

TEST_F(CheckpointsTest, ARestartResumesTheActiveGoalAndPresentsItAgainOnlyIfItAsks) {
  OpenChain();
  // The log count spans the restart. Urgent is logged once in all, while Build, which has
  // presentUntilComplete, is logged once before the restart and once after it.
  for (const auto& [name, presentations] : {std::pair<std::string, int>("Urgent", 1), {"Build", 2}}) {
    CompleteActive();
    Wait(0.1f);
    Reopen();
    Wait(0.1f);
    EXPECT_EQ(Active(), name);
    EXPECT_EQ(CountLogged("Present on " + name), presentations);
  }
}

TEST_F(CheckpointsTest, AGoalCompletedOutOfTurnIsKeptButOneBeforeItsPreconditionsIsLost) {
  OpenChain();
  Wait(2);
  // Stroll has no preconditions, so its completion holds even though Pay is active. Build still
  // waits for Pay, so the same call must not complete it.
  Goal("Stroll")->SetCompleteIfPreconditionsMet();
  Goal("Build")->SetCompleteIfPreconditionsMet();
  EXPECT_EQ(Active(), "Pay");
  Reopen();
  EXPECT_TRUE(Goal("Stroll")->completed);
  EXPECT_FALSE(Goal("Build")->completed);
}

TEST_F(CheckpointsTest, ARecordRestoresByPositionAndItsMetPreconditionsCount) {
  OpenChain();
  // The record has foreign names and three entries for four goals. Its first entry still completes
  // Pay, by index alone, and Urgent, which has no entry, becomes active because Pay now counts as
  // met.
  Find<CheckpointController>()->SetEntity({{{"Old", true, false, false}, {}, {"Other", true, false, false}}});
  EXPECT_TRUE(Goal("Pay")->completed);
  EXPECT_EQ(Active(), "Urgent");
}

TEST_F(CheckpointsTest, AnalyticsHearEachPresentingAndCompletionByPlaceAndName) {
  WriteContent("scenes/1.json", R"({"objects": []})");
  ASSERT_TRUE(Boot());
  OpenChain();
  CompleteActive();
  Step();
  // The number before the underscore is the goal's index in the controller's list, so Urgent is 3
  // although it is played second. The first argument is 1 for a presenting and 2 for a completion.
  EXPECT_THAT(JournalCalls(dataFolder),
              testing::IsSupersetOf({R"(GameAnalytics.ProgressionEvent[1,"0_Pay"])",
                                     R"(GameAnalytics.ProgressionEvent[2,"0_Pay"])",
                                     R"(GameAnalytics.ProgressionEvent[1,"3_Urgent"])"}));
}

// Before the record is read the chain is cleared, and its first checkpoint would be presented again.
TEST_F(CheckpointsTest, ARestartReportsOnlyTheRestoredGoalWhicheverOfChainAndSaverStartsFirst) {
  WriteContent("scenes/1.json", R"({"objects": []})");
  for (const bool saverFirst : {false, true}) {
    SCOPED_TRACE(saverFirst ? "saver first" : "chain first");
    ASSERT_TRUE(Boot());
    // Without this the second pass would resume the first one's progress. The journal does keep
    // growing across passes, so only calls after the offset "before" are counted.
    Records::Delete("chain");
    const size_t before = JournalCalls(dataFolder).size();
    OpenChain(saverFirst);
    CompleteActive();
    CompleteActive();
    ASSERT_EQ(Active(), "Build");
    ASSERT_TRUE(Boot());
    OpenChain(saverFirst);
    Step();
    const std::vector<std::string> calls = JournalCalls(dataFolder);
    const auto count = [&](std::string_view call) {
      return std::count(calls.begin() + before, calls.end(), call);
    };
    EXPECT_EQ(count(R"(GameAnalytics.ProgressionEvent[1,"0_Pay"])"), 1);
    EXPECT_EQ(count(R"(GameAnalytics.ProgressionEvent[1,"2_Build"])"), 2);
    EXPECT_EQ(Active(), "Build");
  }
}

}  // namespace
}  // namespace Piecemeal::ArcadeIdle
