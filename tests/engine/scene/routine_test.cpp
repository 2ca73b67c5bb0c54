/*
 * Checks how routines, delayed calls and timers progress from frame to frame, and what ends them.
 * Small coroutines log numbered lines, so the log tells in which frame each part ran. Routines
 * hang on the object being active, delayed calls outlast deactivation, and timers end with their
 * owner.
 */
#include "engine/scene/timers.h"
#include "probe.h"

namespace Piecemeal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The first line is logged before any wait, and each line is followed by a one-frame pause. With
// `times` at 0 it finishes without pausing at all.
Routine Count(
    std::string name, int times, std::function<void()> afterEach = [] {}) {
  for (int i = 1; i <= times; ++i) {
    Log::Info("{}{}", name, i);
    afterEach();
    co_await NextFrame();
  }
}

Routine InTurn(Routine first, Routine second) {
  co_await std::move(first);
  co_await std::move(second);
  Log::Info("done");
}

Routine SayAfter(float seconds, Clock clock) {
  co_await Seconds(seconds, clock);
  Log::Info("{}", ToText(clock));
}

using RoutineTest = ProbeTest;

// StartRoutine itself runs up to the first pause, so "a1" is there before any Step. When the inner
// pair ends, its "done" and "b1" fall in the same frame.
TEST_F(RoutineTest, NestedRoutinesRunAtOnceAndHandOverWithoutLosingAFrame) {
  const Subscription routine =
      MakeProbe()->StartRoutine(InTurn(InTurn(Count("never", 0), Count("a", 2)), Count("b", 1)));
  for (const char* expected : {"a1", "a2", "done, b1", "done"}) {
    EXPECT_EQ(TakeLog(), expected);
    Step();
  }
  EXPECT_FALSE(routine.IsAlive());
}

TEST_F(RoutineTest, DeactivationEndsRoutinesForGoodButDisablingDoesNot) {
  const Ref<Probe> probe = MakeProbe();
  probe->StartRoutine(Count("a", 9));
  probe->SetEnabled(false);
  Step();
  probe->object().SetActive(false);
  probe->object().SetActive(true);
  Step();
  EXPECT_EQ(TakeLog(), "a1, disable A, a2");

  probe->object().SetActive(false);
  // On an inactive object the routine does not even run to its first pause, and the subscription
  // comes back dead.
  EXPECT_FALSE(probe->StartRoutine(Count("b", 9)).IsAlive());
  EXPECT_EQ(CountLogged("b1"), 0);
}

TEST_F(RoutineTest, ANestedRoutineThatStopsItselfStopsItsCallerAndFreesItsFrame) {
  const auto captured = std::make_shared<int>();
  Subscription routine;
  // "a1" is logged while StartRoutine is still running, before `routine` is assigned, so that
  // Dispose has nothing to stop. The one at "a2" ends the whole chain. A use count of 1 then
  // proves that the frame holding the lambda's copy is gone.
  routine = MakeProbe()->StartRoutine(
      InTurn(Count("a", 9, [&routine, captured] { routine.Dispose(); }), Count("b", 1)));
  Step(5);
  EXPECT_EQ(TakeLog(), "a1, a2");
  EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(RoutineTest, AnErrorInANestedRoutineIsLoggedOnceAndEndsTheWhole) {
  MakeProbe("Gate")->StartRoutine(InTurn(Count("a", 1), Count("b", 9, [] { throw Error("jammed"); })));
  Step(5);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("jammed"), HasSubstr("Gate"))));
  EXPECT_EQ(CountLogged("done"), 0);
}

TEST_F(RoutineTest, OnlyRealTimeWaitsEndWhileTheGameIsPaused) {
  const Ref<Probe> probe = MakeProbe();
  Time::SetScale(0);
  for (const Clock clock : {Clock::Game, Clock::Real}) {
    probe->StartRoutine(SayAfter(1, clock));
    Timers::After(probe, 1, Say(ToText(clock) + " timer"), clock);
  }
  // Fifty-nine frames fall one short of a second. Later, at scale 2, half a second of waiting
  // supplies the full second of game time.
  Step(59);
  EXPECT_EQ(TakeLog(), "");
  Step();
  EXPECT_EQ(TakeLog(), "Real, Real timer");
  Time::SetScale(2);
  Wait(0.5f);
  EXPECT_EQ(TakeLog(), "Game, Game timer");
}

using TimersTest = ProbeTest;

TEST_F(TimersTest, DelayedCallsSurviveDeactivationAndAreCancelledByName) {
  const Ref<Probe> probe = MakeProbe();
  probe->CallLater("Ring", 0.5f);
  probe->CallLater("Ring", 1);
  probe->CallLater("Ring", 2);
  probe->object().SetActive(false);
  Wait(0.5f);
  probe->CancelCall("Ring");
  Wait(2);
  EXPECT_EQ(CountLogged("ring"), 1);
  // An operation that the type does not describe is refused at the call, not when it falls due.
  EXPECT_THROW(probe->CallLater("Knock", 1), ArgumentError);
}

// Call i is due at 0.1i + 0.25 seconds and the cancel comes at 4.0, so calls 0 to 37 have rung,
// which makes 38, and the last two are dropped.
TEST_F(TimersTest, ALongRunOfDelayedCallsFiresEachOnceAndCancelsOnlyThoseWaiting) {
  const Ref<Probe> probe = MakeProbe();
  for (int i = 0; i < 40; ++i) {
    probe->CallLater("Ring", 0.25f);
    Wait(0.1f);
  }
  probe->CancelCall("Ring");
  Wait(1);
  EXPECT_EQ(CountLogged("ring"), 38);
}

TEST_F(TimersTest, ARepeatingTimerDoesNotDriftOrCatchUpAndEndsWithItsOwner) {
  const Ref<Probe> probe = MakeProbe();
  Timers::Every(probe, 0.125f, Say("tick"), Clock::Real);
  Wait(2);
  EXPECT_EQ(CountLogged("tick"), 16);
  // A ten-second frame spans 80 intervals but gives one tick, 17 in all. One more falls due within
  // the 0.1 seconds before the owner is destroyed.
  engine->Step(10);
  Step(3);
  EXPECT_EQ(CountLogged("tick"), 17);

  DestroyAfter(probe->object(), 0.1f);
  Wait(1);
  EXPECT_EQ(CountLogged("tick"), 18);
  EXPECT_FALSE(probe);
}

}  // namespace
}  // namespace Piecemeal
