/*
 * Checks the values tweens produce frame by frame, and when they complete, stop or are skipped.
 * The fixture runs ten frames a second, so each frame is 0.1 seconds and the expected numbers can
 * be worked out by hand. Ramp records its values and completions in the fixture, and ExpectValues
 * empties the list as it compares. The transform tweens are checked by the pose of the box
 * instead.
 */
#include "engine/tween/transform_tweens.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  constexpr int kSteps = 2000;
  // An empty name marks the end of the enum, so a new ease is covered without touching the test.
  for (int index = 0; !EnumNames<Ease>()[index].empty(); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (int step = 0; step < kSteps; ++step) {
      // Neighbouring samples lie 1/2000 apart, so a difference of 0.04 allows steep curves but
      // catches a break between two pieces.
      ASSERT_NEAR(Eased(ease, 1.f * step / kSteps), Eased(ease, (step + 1.f) / kSteps), 0.04f)
          << ToText(ease);
    }
  }
  EXPECT_FLOAT_EQ(Eased(kDefaultEase, 0.5f), 0.75f);
  // The bounce first touches the goal at 4/11 and falls back to 0.75 at 6/11. OutBack, by
  // contrast, has to overshoot the goal.
  EXPECT_NEAR(Eased(Ease::OutBounce, 4.f / 11), 1, 1e-4f);
  EXPECT_NEAR(Eased(Ease::OutBounce, 6.f / 11), 0.75f, 1e-4f);
  EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1.05f);
}

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    StartEngine();
    framesPerSecond = 10;
    // The parent stands at 10 on the X axis, so the box's world and local positions differ and a
    // mix-up between them shows.
    LoadObjects(R"([{"position": [10, 0, 0], "children": [{"name": "Box"}]}])");
    box = Find<Transform>("Box");
  }

  /// A straight tween from 0 to 4 over four frames, which notes its values and completions.
  Tween Ramp() {
    return Tweens::Value(box, 0.f, 4.f, 0.4f, [this](float value) { values.push_back(value); })
        .SetEase(Ease::Linear)
        .OnComplete(box, [this] { ++completions; });
  }

  void ExpectValues(const std::vector<float>& expected) {
    EXPECT_THAT(std::exchange(values, {}), Pointwise(FloatNear(1e-4f), expected));
  }

  // Comparing rotations instead of angles lets 270 and -90 degrees count as equal.
  float AngleTo(const Vector3& degrees) const {
    return AngleBetween(box->LocalRotation(), FromEuler(degrees));
  }

  Ref<Transform> box;
  std::vector<float> values;
  int completions = 0;
};

// The delay ends halfway through the second frame, so the first value is 0.05 / 0.4 * 4 = 0.5. The
// second loop carries on without a delay: 0.05 seconds into the way back gives 3.5. The tenth
// frame lands on 0.
TEST_F(TweenTest, OnlyTheFirstLoopWaitsAndTheCompletionComesOnceAtTheEnd) {
  const Tween tween = Ramp().SetDelay(0.15f).SetLoops(2, LoopType::ThereAndBack);
  Step(9);
  EXPECT_TRUE(tween.IsRunning());
  Step(5);
  ExpectValues({0.5f, 1.5f, 2.5f, 3.5f, 3.5f, 2.5f, 1.5f, 0.5f, 0});
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, AnEndlessLoopRestartsAndNeverCompletes) {
  Ramp().SetDelay(0.05f).SetLoops(kForEver);
  Step(6);
  ExpectValues({0.5f, 1.5f, 2.5f, 3.5f, 0.5f, 1.5f});
  // An endless loop of zero length must not spin for ever within one frame.
  Tweens::Move(box, kZero, 0).SetLoops(kForEver);
  Wait(5);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(box->Position(), kZero);
}

TEST_F(TweenTest, TheStartIsReadWhenTheDelayEndsAndOtherAxesStayFree) {
  Tweens::LocalMove(box, Axis::Y, 8, 1).SetDelay(1);
  Wait(0.5f);
  box->SetLocalPosition({0, 4, 0});
  Wait(1);
  // The move starts from the 4 set during the delay, not from 0. Halfway the default ease stands
  // at 0.75, so Y is 4 + 0.75 * 4 = 7.
  EXPECT_THAT(box->LocalPosition(), IsNear({0, 7, 0}));
  box->Translate(kRight);
  Wait(0.5f);
  EXPECT_EQ(box->LocalPosition(), Vector3(1, 8, 0));
}

TEST_F(TweenTest, OnlyARealTimeTweenRunsWhileTheGameIsPausedAndDeactivationStopsNone) {
  Time::SetScale(0);
  box->object().SetActive(false);
  Tweens::Move(box, kZero, 1);
  Tweens::Scale(box, 3, 1).SetClock(Clock::Real);
  Wait(1);
  EXPECT_EQ(box->Position(), Vector3(10, 0, 0));
  EXPECT_EQ(box->LocalScale(), Vector3(3));
}

TEST_F(TweenTest, AKilledTweenStopsWhereItIsWithoutCompleting) {
  const std::function<void(Tween)> killers[] = {
      [](Tween tween) { tween.Kill(); }, [&](Tween) { Tweens::Kill(box); }, [](Tween) { Tweens::KillAll(); },
      [&](Tween) { DestroyNow(box->object()); }};
  for (const auto& kill : killers) {
    const Tween tween = Ramp();
    // Killing the tweens of the parent must leave those of its child running, so the value 1 still
    // arrives.
    Tweens::Kill(box->Parent());
    Step();
    kill(tween);
    Wait(1);
    ExpectValues({1});
    // The handle of a killed tween accepts further settings without reviving it.
    EXPECT_FALSE(tween.SetLoops(3).IsRunning());
  }
  EXPECT_EQ(completions, 0);
  EXPECT_THROW(Tweens::Move(box, kZero, 1), NullReferenceError);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTweenAndIsSkippedWhenItsOwnerIsGone) {
  Lifetime gone;
  // The first callback is skipped because its owner has ended, and the empty one must do no harm.
  // The last kills the box's tweens from inside a completion, which must not touch the Ramp
  // started after it.
  Tweens::Scale(box, 2, 0.1f).OnComplete(gone, [] { FAIL(); }).OnComplete(box, {}).OnComplete(box, [&] {
    Tweens::Kill(box);
    Ramp();
  });
  gone.End();
  // One frame finishes the scaling and the next four run the ramp, which does not advance in the
  // frame that made it.
  Step(5);
  ExpectValues({1, 2, 3, 4});
}

TEST_F(TweenTest, ATweenThatRaisesIsLoggedOnceAndEnds) {
  Tweens::Value(box, 0.f, 1.f, 1, [](float) { throw Error("jammed"); });
  Wait(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("jammed")));
}

TEST_F(TweenTest, TheRotateModeChoosesBetweenTheShortWayAndTheFullAngles) {
  for (const auto& [mode, halfway] :
       {std::pair(RotateMode::Shortest, -45.f), {RotateMode::FullAngles, 135.f}}) {
    box->SetLocalRotation(kNoRotation);
    Tweens::LocalRotate(box, Vector3(0, 270, 0), 1, mode).SetEase(Ease::Linear);
    Wait(0.5f);
    EXPECT_LT(AngleTo({0, halfway, 0}), 0.01f) << ToText(mode);
    Wait(0.5f);
    EXPECT_LT(AngleTo({0, 270, 0}), 0.01f) << ToText(mode);
  }
}

// Each blended tween must add its own change instead of setting the rotation, or the last one
// would win. During the first second just the punch shows, as the two turns still wait. At the end
// the punch is back at nothing and 40 + 20 = 60 remains.
TEST_F(TweenTest, BlendedRotationsAddUpAndAPunchLeavesNothingBehind) {
  Tweens::BlendLocalRotateBy(box, {0, 0, 40}, 1).SetDelay(1);
  Tweens::BlendLocalRotateBy(box, {0, 0, 20}, 1).SetDelay(1);
  Tweens::BlendPunchRotation(box, {0, 0, 30}, 2, 2, 0.5f);
  Wait(0.5f);
  EXPECT_LT(AngleTo({0, 0, 30}), 0.01f);
  Wait(0.5f);
  EXPECT_LT(AngleTo({0, 0, -11.25f}), 0.01f);
  Wait(1);
  EXPECT_LT(AngleTo({0, 0, 60}), 0.01f);
}

// The height of 2 is added on top of the straight way: halfway that gives {2, 2, 0}, and at the
// end nothing of it is left.
TEST_F(TweenTest, AJumpPeaksHalfwayAndLandsOnItsGoal) {
  Tweens::LocalJump(box, {4, 0, 0}, 2, 1).SetEase(Ease::Linear);
  Wait(0.5f);
  EXPECT_THAT(box->LocalPosition(), IsNear({2, 2, 0}));
  Wait(0.5f);
  EXPECT_THAT(box->LocalPosition(), IsNear({4, 0, 0}));
}

TEST_F(TweenTest, APathPassesItsWaypointsAtAnEvenSpeed) {
  Tweens::FollowPath(box, CatmullRomPath({kZero, {2, 2, 0}, {4, 0, 0}}), 1).SetEase(Ease::Linear);
  Wait(0.5f);
  EXPECT_THAT(box->Position(), IsNear({2, 2, 0}));
  Wait(0.5f);
  EXPECT_EQ(box->Position(), Vector3(4, 0, 0));

  // The legs are 2 and 8 long, so half the length lies at 5, not at the middle waypoint. The paths
  // below have no length at all, and must give their point instead of dividing by zero.
  EXPECT_THAT(CatmullRomPath({kZero, {2, 0, 0}, {10, 0, 0}}).PointAt(0.5f), IsNear({5, 0, 0}, 0.05f));
  EXPECT_EQ(CatmullRomPath({kOne, kOne, kOne}).PointAt(0.5f), kOne);
  EXPECT_EQ(CatmullRomPath({kOne}).PointAt(0.5f), kOne);
}

}  // namespace
}  // namespace Piecemeal
