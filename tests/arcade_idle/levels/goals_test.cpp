/*
 * Plays whole levels and compares two traces of their goals: the stored chain of checkpoints and
 * the journal of analytics calls. One test wins the level and looks at the order of the last
 * reports. The other quits midway, boots again and looks only at what the second launch added to
 * the journal.
 */
#include "arcade_idle/levels/idle_level_test.h"
#include "arcade_idle/world/checkpoints/checkpoint_controller.h"
#include "arcade_idle/world/checkpoints/checkpoints_event_sender.h"
#include "engine/storage/records.h"
#include "support/journal_calls.h"

namespace Piecemeal::ArcadeIdle {
namespace {

struct Level {
  int number;
  std::string firstGoal;  ///< As analytics name them.
  std::string lastGoal;
  // Playthrough() searches for this text and stops just before it, so it must match the script to
  // the letter.
  std::string_view midway;  ///< A line of the playthrough where the player may quit.
};

// GoogleTest finds this by its name and argument and uses it to describe the parameter in its
// messages.
void PrintTo(const Level& level, std::ostream* stream) { *stream << "level " << level.number; }

/// The goals of a real level as the records and the analytics journal keep them.
class GoalsTest : public IdleLevelTest, public testing::WithParamInterface<Level> {
 protected:
  GoalsTest() : IdleLevelTest(GetParam().number) {}

  // The result is compared with whole journal entries, so it must have exactly their form, as in
  // GameAnalytics.ProgressionEvent[1,"0_Harvest"].
  static std::string Started(std::string_view goal) {
    return fmt::format(R"(GameAnalytics.ProgressionEvent[1,"{}"])", goal);
  }
  static std::string Completed(std::string_view goal) {
    return fmt::format(R"(GameAnalytics.ProgressionEvent[2,"{}"])", goal);
  }
};

TEST_P(GoalsTest, WinningTheLevelStoresAndReportsItsLastGoalAsDoneBeforeTheLevel) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Play(Playthrough("until-text")), "");

  const auto chain =
      Records::Load<Checkpoint::CheckpointControllerEntity>(fmt::format("{}_checkpoints", GetParam().number));
  for (const Checkpoint::CheckpointEntity& goal : chain.checkpoints) EXPECT_TRUE(goal.completed) << goal.name;
  const std::vector<std::string> calls = JournalCalls(dataFolder);
  const auto last = std::ranges::find(calls, Completed(GetParam().lastGoal));
  ASSERT_TRUE(last != calls.end()) << "never reported";
  // Counting starts at the last goal's report, so a level reported before its goal gives 0 and
  // fails as surely as one reported twice after it.
  EXPECT_EQ(std::count(last, calls.end(), Completed(std::to_string(GetParam().number))), 1);
}

TEST_P(GoalsTest, AComebackInTheMiddleReportsOnlyTheGoalThatIsShown) {
  ASSERT_TRUE(Boot());
  ASSERT_EQ(Play(Playthrough("until-text", GetParam().midway)), "");
  // The journal carries on over both launches, so its length here marks where the second one's
  // calls begin.
  const size_t before = JournalCalls(dataFolder).size();
  // Taken before the relaunch, so that the name cannot depend on what the second launch restored.
  const std::string active = Started(Find<Global::CheckpointsEventSender>()->GetEventName(
      Find<Checkpoint::CheckpointController>()->ActiveCheckpoint()));

  ASSERT_TRUE(Boot());
  ASSERT_EQ(Play("wait 2"), "");
  const std::vector<std::string> calls = JournalCalls(dataFolder);
  const std::vector<std::string> comeback(calls.begin() + static_cast<ptrdiff_t>(before), calls.end());
  EXPECT_THAT(comeback, testing::Not(testing::Contains(Started(GetParam().firstGoal))));
  EXPECT_THAT(comeback, testing::Contains(active));
}

INSTANTIATE_TEST_SUITE_P(Levels, GoalsTest,
                         testing::Values(Level{3, "0_Harvest", "10_Sails", "# The meadow."},
                                         Level{5, "0_Chop", "18_Lamp", "# The quarry."}));

}  // namespace
}  // namespace Piecemeal::ArcadeIdle
