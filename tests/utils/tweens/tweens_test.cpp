/*
 * Covers the curves that shape a tween and the streams that play one over time. Curves are plain
 * functions and are sampled at five points without an engine. Streams run in an engine whose frame
 * rate and time scale give round steps, and what they send is collected as text, closed by a word
 * when the stream completes.
 */
#include "support/engine_test.h"
#include "utils/tweens/custom_observable.h"

namespace Piecemeal::Tessavine::Utils {
namespace {

using testing::ElementsAre;

TEST(LerpCurvesTest, EachCurveHasItsShape) {
  using namespace LerpCurves;
  const LerpFunc line = EaseIn(0, 1, 1);
  // The first two numbers of an ease are its base and its height, and the third is a power:
  // EaseIn(1, 16, 2) at a half is 1 + 16 * 0.25, or 5. Feed passes the result of its first curve
  // to the second, so 0.25 squared reaches PingPong as 0.0625 and comes out as 0.125. Scale runs
  // the curve in the given share of the time, then holds its last value or the base line.
  const struct {
    const char* name;
    LerpFunc curve;
    std::vector<float> atQuarters;
  } cases[] = {
      {"narrow bounce", Bounce(2), {0, 0.25f, 1, 0.25f, 0}},
      {"wide bounce", Bounce(1, 2, 2), {1, 2.5f, 3, 2.5f, 1}},
      {"in and out", EaseInOut(2), {0, 0.125f, 0.5f, 0.875f, 1}},
      {"in", EaseIn(1, 16, 2), {1, 2, 5, 10, 17}},
      {"out falls", EaseOut(1, 16, 2), {17, 16, 13, 8, 1}},
      {"delayed fall without a step", DelayedEaseOut(0.5f, 1, 2), {1, 1, 1, 0.75f, 0}},
      {"delayed to the very end", DelayedEaseOut(1, 1, 2), {1, 1, 1, 1, 0}},
      {"sum", Add(line, PingPong()), {0, 0.75f, 1.5f, 1.25f, 1}},
      {"product", Multiply(line, PingPong()), {0, 0.125f, 0.5f, 0.375f, 0}},
      {"feed", Feed(EaseIn(0, 1, 2), PingPong()), {0, 0.125f, 0.5f, 0.875f, 0}},
      {"clamped slice", Feed(EaseIn(-1, 4, 1), InputRange(line, 2, 6)), {2, 2, 6, 6, 6}},
      {"squeezed", Scale(0.5f, line), {0, 0.5f, 1, 1, 1}},
      {"squeezed onto a base line", Scale(0.5f, line, 0), {0, 0.5f, 1, 0, 0}},
      {"squeezed to nothing", Scale(0, line), {1, 1, 1, 1, 1}},
  };
  for (const auto& [name, curve, atQuarters] : cases) {
    const std::vector<float> values{curve(0), curve(0.25f), curve(0.5f), curve(0.75f), curve(1)};
    EXPECT_THAT(values, testing::Pointwise(testing::FloatEq(), atQuarters)) << name;
  }
}

class TweenStreamTest : public EngineTest {
 protected:
  /// What the stream gives in so many frames of a quarter of a game second.
  std::string Play(const Observable<float>& stream, int frames) {
    framesPerSecond = 16;
    Time::SetScale(4);
    const Subscription subscription = stream.Subscribe(
        WholeRun(), [this](float value) { _heard += ToText(value) + " "; }, [this] { _heard += "end"; });
    Step(frames);
    // The further frames show that a stream stays silent once its subscription is disposed.
    subscription.Dispose();
    Step(10);
    return std::exchange(_heard, {});
  }

 private:
  std::string _heard;
};

TEST_F(TweenStreamTest, GivesOneValueAFrameBetweenItsTwoEnds) {
  using namespace CustomObservable;
  EXPECT_EQ(Play(Tween(2, 4, 1), 9), "2 2.5 3 3.5 4 end");
  EXPECT_EQ(Play(Tween(2, 4, 1), 2), "2 2.5 ");
  EXPECT_EQ(Play(Tween(2, 4, 1), 0), "");
  // Without a positive duration the stream gives its end value and completes in the first frame.
  EXPECT_EQ(Play(Tween(2, 4, 0), 1), "4 end");
  EXPECT_EQ(Play(Tween(2, 4, -1), 1), "4 end");
  // The curve falls from 1 to 0, yet the first and last values are 0 and 1: the ends are given as
  // they are, and the curve shapes what lies between.
  EXPECT_EQ(Play(Tween01(LerpCurves::EaseOut(0, 1, 1)), 9), "0 0.75 0.5 0.25 1 end");
  EXPECT_EQ(Play(Tween01({}, true), 7), "0 0.25 0.5 0.75 1 0 0.25 ");
  // Each direction takes half a second and gives both of its ends, so the turning point appears
  // twice.
  EXPECT_EQ(Play(PingPong01(), 9), "0 0.5 1 1 0.5 0 end");
  EXPECT_EQ(Play(PingPong01({}, true), 8), "0 0.5 1 1 0.5 0 0 0.5 ");
}

TEST_F(TweenStreamTest, RepeatsItsValueWhileTheGameIsPaused) {
  Time::SetScale(0);
  std::vector<float> values;
  // Game time stands still, so progress stays at 0, but a value still arrives each frame.
  CustomObservable::Tween(2, 4, 1).Subscribe(WholeRun(), [&](float value) { values.push_back(value); });
  Step(3);
  EXPECT_THAT(values, ElementsAre(2, 2, 2));
}

}  // namespace
}  // namespace Piecemeal::Tessavine::Utils
