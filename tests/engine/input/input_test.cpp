/*
 * Puts presses, moves and releases into the input queue and checks what each following frame
 * reports. Events queued through Queue wait for the next Step, whereas the fixture's Press and its
 * like also let a frame pass, so the two are chosen by whether events should fall between frames.
 */
#include "engine/device/screen.h"
#include "engine/input/input_queue.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
 protected:
  static InputQueue& Queue() { return InputQueue::Current(); }

  /// What the pointer does in each of the next frames.
  std::vector<std::string> WatchPointer(int frames) {
    std::vector<std::string> seen;
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      // Going down is asked first, so the frame of a press counts as "down" even if the pointer is
      // also held in it.
      const char* state = Input::PointerWentDown() ? "down"
                          : Input::PointerHeld()   ? "held"
                          : Input::PointerWentUp() ? "up"
                                                   : "idle";
      seen.push_back(fmt::format("{} {}", state, Input::PointerPosition().x));
    }
    return seen;
  }
};

TEST_F(InputTest, AFlickAndATapBetweenTwoFramesAreBothSeenWhole) {
  Queue().Press({10, 0});
  Queue().Move({20, 0});
  Queue().Move({30, 0});
  Queue().Release();
  Queue().Press({50, 0});
  Queue().Release();
  // A press and its release never share a frame, but moves between them are merged: 20 is skipped
  // and 30 kept. The tap waits until the flick has been told in full.
  EXPECT_THAT(WatchPointer(6), ElementsAre("down 10", "held 30", "up 30", "down 50", "up 50", "idle 50"));
}

TEST_F(InputTest, ASecondFingerNeverTakesOverThePointer) {
  Press({10, 0});
  Queue().Press({400, 0}, 1);
  EXPECT_THAT(WatchPointer(1), ElementsAre("held 10"));
  Queue().Release();
  Queue().Move({300, 0}, 1);
  // The second finger is still down and moving, yet the pointer ends where the first finger left
  // it.
  EXPECT_THAT(WatchPointer(2), ElementsAre("up 10", "idle 10"));
  EXPECT_EQ(Input::Fingers().size(), 1u);
}

TEST_F(InputTest, AKeyTappedBetweenFramesIsHeldForOne) {
  Queue().PressKey(*KeyNamed("f1"));
  Queue().ReleaseKey(Key::F1);
  Step();
  EXPECT_TRUE(Input::KeyWentDown(Key::F1) && Input::AnyKeyOrButtonHeld());
  EXPECT_FALSE(Input::KeyWentDown(Key::G));
  Step();
  EXPECT_FALSE(Input::KeyWentDown(Key::F1) || Input::AnyKeyOrButtonHeld());
}

TEST_F(InputTest, LosingFocusCancelsFingersAndKeys) {
  Queue().PressKey(Key::G);
  Press({10, 10});
  engine->SetFocus(false);
  Step();
  ASSERT_EQ(Input::Fingers().size(), 1u);
  // The finger stays listed for one last frame, marked as cancelled, so that listeners can end
  // what it began.
  EXPECT_TRUE(Input::Fingers()[0].cancelled && Input::PointerWentUp());
  EXPECT_FALSE(Input::AnyKeyOrButtonHeld());
  Move({20, 20});
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, ADragAcrossTheScreenScalesToTheSameTotalInAnyWindow) {
  float total = 0;
  Input::OnFingerUpdate().Add(WholeRun(), [&](const Finger& finger) { total += finger.ScaledMotion().x; });
  for (const int width : {300, 1600}) {
    Screen::Current().size = {width, 900};
    Press({0, 5});
    Move({width / 3, 5});
    Move({width, 5});
    Release();
    // Motion is scaled by 1080 over the width of the window: 300 pixels times 3.6, or 1600 times
    // 0.675.
    EXPECT_NEAR(std::exchange(total, 0), 1080, 0.01);
  }
}

TEST_F(InputTest, AFingerRemembersThatItStartedOverTheUi) {
  Queue().overUiTest = [](const Vector2& point) { return point.x < 100; };
  Press({50, 0});
  Move({200, 0});
  EXPECT_TRUE(Input::Fingers()[0].startedOverUi);
  // The first 100 pixels count as UI. The finger has left them, which changes where it is but not
  // where it started.
  EXPECT_FALSE(Input::Fingers()[0].IsOverUi());
}

}  // namespace
}  // namespace Piecemeal
