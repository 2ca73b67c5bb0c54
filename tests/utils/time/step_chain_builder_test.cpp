/*
 * Exercises chains of timed stages built by chained calls and then run frame by frame on a host
 * object. Actions append their name and the progress they receive to one shared text, and a bar
 * closes each frame, so a single string shows what ran, when and with which value. Stages, loops,
 * cancelling, stopping and the global host are each read off that text or off the handle returned
 * by Run.
 */
#include "utils/time/step_chain_builder.h"

#include "support/engine_test.h"

namespace Piecemeal::Tessavine::Utils {
namespace {

using Builder = StepChainBuilder;

class StepChainTest : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine();
    // A frame lasts 0.0625 seconds, which a float holds exactly, so progress can be compared as
    // text.
    framesPerSecond = 16;
    host = SceneObject::Create("Host");
  }

  Builder::Action Note(std::string name) {
    // The action writes into the fixture, so it must not run after the test has ended.
    return [this, name](float value) { heard += name + ToText(value) + " "; };
  }

  /// What the actions note in so many frames, each closed by a bar.
  std::string Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      heard += "|";
    }
    // Handing over the text also empties it, so each call reports just its own frames.
    return std::exchange(heard, {});
  }

  Ref<SceneObject> host;
  std::string heard;
};

TEST_F(StepChainTest, StagesStepInTurnEachWithItsOwnKindOfProgress) {
  // Each kind of stage measures progress in its own way. The duration takes two frames and gives
  // 0.5 and 1, while two counted frames start from 0 and give 0 and 0.5, shown as 0 and 5 by the
  // modifier. The infinite stage gives seconds and ends at 0.125, the first value above 0.1. The
  // last two have no length, yet each takes a frame and gives 1.
  const auto handle = Builder::Duration(host, 0.125f)
                          .AddOnBefore({nullptr, [&] { heard += "before "; }})
                          .AddOngoing({Note("d")})
                          .AddOnComplete({Note("done")})
                          .ContinueWithFrames(2)
                          .SetLerpModifier([](float x) { return 10 * x; })
                          .AddOngoing({Note("f")})
                          .ContinueWithInfinite()
                          .AddOngoing({Note("i")})
                          .AddCompleteConditions({[](float seconds) { return seconds > 0.1f; }})
                          .ContinueWithFrames()
                          .AddOngoing({Note("zero")})
                          .ContinueWithDuration(0)
                          .AddOngoing({Note("instant")})
                          .Run();
  EXPECT_EQ(Play(4), "before d0.5 |d1 done1 |f0 |f5 |");
  // The handle reports the bare progress of the current stage, not the 5 made by the modifier.
  EXPECT_EQ(handle->Progress(), 0.5f);
  EXPECT_FALSE(handle->Completed());
  EXPECT_EQ(Play(5), "i0.0625 |i0.125 |zero1 |instant1 ||");
  EXPECT_TRUE(handle->Completed());
}

TEST_F(StepChainTest, LoopsAndRepeatsGoBackToThisStageOrTheFirst) {
  const auto play = [&](const std::function<Builder(Builder)>& goBack) {
    const auto handle =
        goBack(Builder::Frames(host).AddOngoing({Note("a")}).ContinueWithFrames(1).AddOngoing({Note("b")}))
            .Run();
    const std::string played = Play(7);
    // This holds for endless loops too: completion is reported although the chain goes on.
    EXPECT_TRUE(handle->Completed());
    // A loop left running would write into the text of the next case.
    handle->Stop();
    return played;
  };
  EXPECT_EQ(play([](Builder stage) { return stage.LoopWhole(); }), "a0 |b0 ||a0 |b0 ||a0 |");
  EXPECT_EQ(play([](Builder stage) { return stage.LoopThis(); }), "a0 |b0 ||b0 ||b0 ||");
  // One repeat means two rounds in all, with an empty frame after each.
  EXPECT_EQ(play([](Builder stage) { return stage.RepeatWhole(1); }), "a0 |b0 ||a0 |b0 |||");
  EXPECT_EQ(play([](Builder stage) { return stage.RepeatThis(1); }), "a0 |b0 ||b0 ||||");
}

TEST_F(StepChainTest, ACancelledStageRunsOnlyItsCancelActions) {
  const auto handle = Builder::Frames(host)
                          .AddOnBefore({[] { FAIL(); }})
                          .AddOngoing({Note("step")})
                          .AddCancelConditions({[](float) { return true; }})
                          .AddOnCancel({Note("cancel")})
                          .LoopThis()
                          .Run();
  EXPECT_EQ(Play(3), "cancel0 |||");
  EXPECT_FALSE(handle->Completed());
}

TEST_F(StepChainTest, AnActionThatStopsTheChainOrDestroysItsHostIsTheLastToRun) {
  std::shared_ptr<IStepChainHandle> handle;
  // Stopping comes before destroying because both cases run on the same host, and the second one
  // ends it.
  for (const Builder::Action& end :
       {Builder::Action([&](float) { handle->Stop(); }), {[&](float) { DestroyNow(host); }}}) {
    handle = Builder::Frames(host).AddOngoing({Note("a"), end, Note("b")}).LoopThis().Run();
    EXPECT_EQ(Play(3), "a0 |||");
    EXPECT_FALSE(handle->Completed());
  }
}

TEST_F(StepChainTest, TheGlobalHostCarriesRealTimeChainsAcrossPausesAndSceneLoads) {
  Time::SetScale(0);
  // Real time is set on the first stage but must also hold for the second, or the one-second wait
  // would not finish while the scale is 0.
  const auto real = Builder::Global::Frames(1).SetRealTime().ContinueWithDuration(1).Run();
  const auto game = Builder::Global::Duration(1).Run();
  LoadObjects("[]");
  LoadObjects("[]");
  Wait(1);
  EXPECT_TRUE(real->Completed());
  EXPECT_FALSE(game->Completed());
  // Both chains share one host, and neither load has removed or doubled it.
  EXPECT_EQ(Scenes::FindAll<Builder::HostBhaviour>().size(), 1);
}

}  // namespace
}  // namespace Piecemeal::Tessavine::Utils
