/*
 * Plays the bare level of TrackTest through touches and signals, and checks how a run starts,
 * steers, ends and is filmed. Steering is measured as the change in x of "Steering" over one whole
 * drag, while progress is the z of "Player". Most steering checks run for two movers, the one in
 * the player template and the one that kPointerMover puts in its place, so both have to give the
 * same figures.
 */
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/ui/ui.h"
#include "runner/flow/camera_runner_controller.h"
#include "runner/movement/sideways_mover.h"
#include "runner/movement/simple_player_mover.h"
#include "runner/track_test.h"

namespace Piecemeal::Runner {
namespace {

using Marvesk::Runner::CameraRunnerController;
using Marvesk::Runner::SimplePlayerMover;
using testing::ElementsAre;
using Zuvel::Runner::SidewaysMover;

class RunTest : public TrackTest {
 protected:
  static constexpr std::string_view kButton =
      R"({"Canvas": {}, "children": [{"name": "Button", "template": "ui/button", "Rect": {"anchor": "Top"}}]})";
  // The null takes the template's gesture mover away, so that a drag is not steered by two movers
  // at once.
  static constexpr std::string_view kPointerMover =
      R"("overrides": {"Steering": {"SwerveInputMovementGesture": null, "SwerveInputMovement": {"target": "."}}})";

  /// Presses at `from` and drags by `pixels` on each of `frames`; says how far that steered.
  float Drag(Vector2 from, float pixels, int frames) {
    const float before = PositionOf("Steering").x;
    Press(from);
    // The finger moves on before each call, so the first frame already steers and the whole drag
    // covers pixels times frames.
    for (int i = 0; i < frames; ++i) Move(from += Vector2(pixels, 0));
    Release();
    return PositionOf("Steering").x - before;
  }

  /// Drags by `pixels` evenly over `seconds`.
  float DragFor(Vector2 from, float pixels, float seconds) {
    const int frames = RoundToInt(seconds * static_cast<float>(framesPerSecond));
    return Drag(from, pixels / static_cast<float>(frames), frames);
  }
};

TEST_F(RunTest, ATouchOffTheInterfaceStartsTheRunOnce) {
  Open(kButton);
  Tap(Ui::FindVisible("Button").value().Middle());
  Wait(1);
  EXPECT_EQ(PositionOf("Player"), kZero);

  // At 10 units a second the runner should be near z 10 after one second, which also shows that
  // the tap on the button gave it no head start.
  Press({270, 300});
  Wait(1);
  EXPECT_NEAR(PositionOf("Player").z, 10, 0.2f);
  EXPECT_EQ(CountLogged("LevelManager: LevelStart 1"), 1);
  Move({260, 300});
  EXPECT_EQ(Find<SimplePlayerMover>()->GetMoveDirection(), Vector3(-1, 0, 1));
}

TEST_F(RunTest, BothMoversFollowADragWithinTheirLimits) {
  for (const std::string_view player : {std::string_view(R"("active": true)"), kPointerMover}) {
    SCOPED_TRACE(player);
    Open("", player);
    EXPECT_NEAR(Drag({100, 300}, 5, 6), 1, 1e-3f) << "5 pixels of 540 are 10 of 1080, times a sixtieth";
    // 200 pixels are 400 of 1080, but one frame lets through no more than 50, so the step is 50/60
    // and not 400/60.
    EXPECT_NEAR(Drag({400, 300}, -200, 1), -50 / 60.f, 1e-3f);
    EXPECT_EQ(Drag({100, 300}, 0, 5), 0);
    // Uncut, this drag would add 400/60, about 6.7 units, to an x of about 0.17. The position has
    // to stop at 2 instead.
    Drag({100, 300}, 20, 10);
    EXPECT_FLOAT_EQ(PositionOf("Steering").x, 2);

    Fire<RunnerSignals::StopRunSignal>();
    EXPECT_EQ(Drag({400, 300}, -5, 6), 0);
    Fire<RunnerSignals::StartRunSignal>();
    EXPECT_NEAR(Drag({400, 300}, -5, 6), -1, 1e-3f);
  }
}

TEST_F(RunTest, BothMoversSteerAsFarForTheSameDragAtAnyFrameRate) {
  const std::string_view gesture =
      R"("overrides": {"Steering": {"SwerveInputMovementGesture": {"deltaMoveMax": 6}}})";
  const std::string_view pointer = R"("overrides": {"Steering": {"SwerveInputMovementGesture": null,
      "SwerveInputMovement": {"target": ".", "deltaMoveMax": 6}}})";
  for (const int rate : {30, 60, 144}) {
    for (const std::string_view player : {gesture, pointer}) {
      SCOPED_TRACE(testing::Message() << rate << " frames a second, " << player);
      framesPerSecond = rate;
      // A new level puts x back to 0, which the figures below rely on: the drags end at 0.9, -0.1,
      // 1.9 and 1.45, all within the limit of 2, so that the limit cannot hide a wrong distance.
      Open("", player);
      EXPECT_NEAR(DragFor({100, 300}, 27, 0.5f), 0.9f, 1e-3f) << "54 pixels of 1080, a sixtieth each";
      // A sixth of a second holds ten sixtieths, so the cap lets 10 * 6 = 60 pixels through, which
      // is 1 unit whether they come in 5, 10 or 24 frames.
      EXPECT_NEAR(DragFor({520, 300}, -500, 1 / 6.f), -1, 1e-3f) << "6 pixels in each sixtieth of a second";
      Find<SidewaysMover>("Steering")->MultiplySwerve(2);
      EXPECT_NEAR(DragFor({20, 300}, 500, 1 / 6.f), 2, 1e-3f);
      Time::SetScale(0.5f);
      // At half speed the same 27 pixels in the same half second steer half as far as the first
      // drag did, 0.45 instead of 0.9.
      EXPECT_NEAR(DragFor({400, 300}, -27, 0.5f), -0.45f, 1e-3f);
    }
  }
}

TEST_F(RunTest, OnlyTheGestureMoverIgnoresAFingerThatBeganOnAButton) {
  Open(kButton);
  const Vector2 button = Ui::FindVisible("Button").value().Middle();
  EXPECT_EQ(Drag(button, 20, 12), 0);
  EXPECT_GT(CountLogged("StartedOverGui"), 0);
  Open(kButton, kPointerMover);
  EXPECT_GT(Drag(button, 20, 12), 0);
}

TEST_F(RunTest, TheFirstResultIsDeliveredTwiceAndReportedOnce) {
  Open(
      R"({"name": "Confetti", "ConfettiManager": {"confetti": "."}, "ParticleSystem": {"playOnWake": false}})");
  Fire<GameSignals::LevelCompleteSignal>();
  // The signal fired here carries level 0. The one with the real level is heard before it, so it
  // is sent while the first is still on its way to this listener.
  EXPECT_THAT(wins, ElementsAre(1, 0));
  EXPECT_TRUE(Find<ParticleSystem>("Confetti")->IsPlaying());

  Fire<GameSignals::LevelCompleteSignal>();
  Fire<GameSignals::LevelFailSignal>();
  // Once there is a result, later signals still reach the listeners, but no numbered one follows
  // and nothing more is logged.
  EXPECT_THAT(wins, ElementsAre(1, 0, 0));
  EXPECT_THAT(fails, ElementsAre(0));
  EXPECT_EQ(CountLogged("LevelManager: LevelComplete 1"), 1);
  EXPECT_EQ(CountLogged("LevelManager: LevelFail"), 0);
}

TEST_F(RunTest, AFlyToHoldsItsTargetInGameTimeAndTheBonusCameraOutranksIt) {
  Open(R"({"name": "Flying", "VirtualCamera": {}}, {"name": "Bonus", "VirtualCamera": {}},
          {"CameraRunnerController": {"dynamicCamera": "Flying", "bonusCamera": "Bonus"}})");
  const auto flying = Find<VirtualCamera>("Flying");
  std::vector<double> calledAt;
  // The start time is taken once, when the lambda is made, and both callbacks write to the same
  // list.
  const auto note = [&, start = Time::Now()] { calledAt.push_back(Time::Now() - start); };
  Find<CameraRunnerController>()->Show(Named("Ladder")->transform(), note, 1, note);
  EXPECT_EQ(flying->follow->Name(), "Ladder");
  Wait(1);
  Time::SetScale(0);
  // In game time the camera arrives at 0.5, holds for 1 second until 1.5 and is done at 2. Five
  // seconds with time stopped must not use up the hold, so the priority is still 1000 here, at
  // game time 1, and has dropped by 1.6.
  Wait(5);
  EXPECT_EQ(flying->priority, 1000);
  Fire<RunnerSignals::BonusReachedSignal>();
  EXPECT_EQ(Find<VirtualCamera>("Bonus")->priority, 10'000);

  Time::SetScale(1);
  Wait(0.6f);
  EXPECT_EQ(flying->priority, 0);
  Wait(0.6f);
  EXPECT_THAT(calledAt, ElementsAre(testing::DoubleNear(0.5, 0.06), testing::DoubleNear(2, 0.06)));
}

}  // namespace
}  // namespace Piecemeal::Runner
