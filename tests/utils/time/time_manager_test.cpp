/*
 * Exercises the pausing, scaling and overriding of game time through handles, whose release can be
 * spread over real seconds. Each check lets some time pass and then reads the resulting scale, and
 * some also read the physics step that follows it.
 */
#include "utils/time/time_manager.h"

#include "support/engine_test.h"

namespace Piecemeal::Tessavine::Utils {
namespace {

class TimeManagerTest : public EngineTest {
 protected:
  float ScaleAfter(float seconds) {
    Wait(seconds);
    return Time::Scale();
  }
};

TEST_F(TimeManagerTest, APauseEasesOutInRealTimeAndThenLeavesTheScaleAlone) {
  const auto pause = TimeManager::PauseGame();
  EXPECT_EQ(ScaleAfter(0.1f), 0);
  EXPECT_EQ(Time::FixedStep(), 0);
  pause->Dispose(0.5f);
  EXPECT_NEAR(ScaleAfter(0.25f), 0.5f, 1e-4f);
  // Below normal speed the step shrinks with the scale: 0.02 * 0.5. At 4 times speed it stays
  // 0.02.
  EXPECT_NEAR(Time::FixedStep(), 0.01f, 1e-5f);
  EXPECT_EQ(ScaleAfter(0.3f), 1);
  EXPECT_EQ(Time::FixedStep(), 0.02f);

  Time::SetScale(3);
  // Releasing the handle again must not disturb a scale set from elsewhere.
  pause->Dispose(1);
  EXPECT_EQ(ScaleAfter(0.1f), 3);
}

TEST_F(TimeManagerTest, MultipliersCombineAndTheLastOverrideHidesThemAll) {
  TimeManager::ModifyTime(0.5f);
  TimeManager::ModifyTime(8);
  EXPECT_EQ(ScaleAfter(0.1f), 4);
  EXPECT_EQ(Time::FixedStep(), 0.02f);

  const auto first = TimeManager::OverrideTime(3);
  const auto last = TimeManager::OverrideTime(0.5f);
  EXPECT_EQ(ScaleAfter(0.1f), 0.5f);
  last->Dispose(-1);
  EXPECT_EQ(ScaleAfter(0.1f), 3);
  first->Dispose(1);
  // The override of 3 gives way to the product 4, and halfway there the scale is 3.5.
  EXPECT_NEAR(ScaleAfter(0.5f), 3.5f, 1e-4f);
}

TEST_F(TimeManagerTest, AnEaseInFollowsANewTargetAndAnEaseOutStartsFromTheFullOne) {
  const auto handle = TimeManager::ModifyTimeActiveHandle(0.5f, 1);
  EXPECT_NEAR(ScaleAfter(0.2f), 0.9f, 1e-4f);
  handle->SetModifier(3);
  // Half the ease has passed, so the scale is 1 + 0.5 * (3 - 1).
  EXPECT_NEAR(ScaleAfter(0.3f), 2, 1e-4f);
  handle->Dispose(1);
  // The way out starts from the full 3 and not from the 2 reached so far: 3 - 0.1 * 2.
  EXPECT_NEAR(ScaleAfter(0.1f), 2.8f, 1e-4f);
}

}  // namespace
}  // namespace Piecemeal::Tessavine::Utils
