#include "arcade_idle/levels/idle_level_test.h"
#include "arcade_idle/world/checkpoints/checkpoint_controller.h"
#include "engine/storage/records.h"
#include "support/journal_calls.h"

namespace Piecemeal::ArcadeIdle {
namespace {

struct Level {
  int number;
  std::string lastGoal;  ///< As analytics name it.
};

void PrintTo(const Level& level, std::ostream* stream) { *stream << "level " << level.number; }

/// The goals of a real level as the records and the analytics journal keep them.
class GoalsTest : public IdleLevelTest, public testing::WithParamInterface<Level> {
 protected:
  GoalsTest() : IdleLevelTest(GetParam().number) {}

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
  EXPECT_EQ(std::count(last, calls.end(), Completed(std::to_string(GetParam().number))), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, GoalsTest, testing::Values(Level{3, "10_Sails"}, Level{5, "18_Lamp"}));

}  // namespace
}  // namespace Piecemeal::ArcadeIdle
