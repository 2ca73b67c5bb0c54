/*
 * Pins down when a component's hooks, listeners, timers, tweens and routines run, and what happens
 * when user code destroys or creates objects in the middle of them. Most tests build a small
 * hierarchy, drive the engine with Step or Wait, and compare the order of lines that Probe writes
 * to the shared log. TakeLog empties that log, so each comparison covers what happened since the
 * last one. The later tests turn to hostile cases: callbacks that end their own object, hooks that
 * rearrange a dying tree, and recursion or nesting without a natural end.
 */
#include "engine/scene/application.h"
#include "engine/scene/timers.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "probe.h"

namespace Piecemeal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Both parameters are taken by value, so the coroutine's frame holds them across the pause;
// references to the caller's temporaries would dangle by the time it resumes.
Routine CallAfter(Pause pause, std::function<void()> callback) {
  co_await pause;
  callback();
}

using HooksTest = ProbeTest;

// The phases run across the whole load, not object by object. "Off" wakes but is neither enabled
// nor started, because its component is disabled. "Asleep" logs nothing, because its object is
// inactive.
TEST_F(HooksTest, ASceneWakesThenEnablesThenStartsInHierarchyOrder) {
  LoadObjects(R"([{"name": "A", "Probe": {}, "children": [{"name": "B", "Probe": {}}]},
    {"name": "Off", "Probe": {"enabled": false}}, {"name": "Asleep", "active": false, "Probe": {}},
    {"name": "C", "Probe": {}}])");
  EXPECT_EQ(TakeLog(),
            "wake A, wake B, wake Off, wake C, enable A, enable B, enable C, start A, start B, start C");

  // Loading again tears down the former objects first. "Off" is destroyed without a disable, since
  // it was never enabled, and "Asleep" gets no destroy, since it never woke.
  LoadObjects(R"([{"name": "New", "Probe": {}}])");
  EXPECT_EQ(TakeLog(),
            "disable A, disable B, disable C, destroy A, destroy B, destroy Off, destroy C, "
            "wake New, enable New, start New");
}

// A reference to something inside the copied tree must point to its twin in the copy, while one
// that leads outside, here B to C, keeps its target. Start is not part of Instantiate and waits
// for the next frame.
TEST_F(HooksTest, ACopyIsEnabledBeforeTheCallReturnsAndItsReferencesLeadIntoIt) {
  LoadObjects(
      R"([{"name": "A", "Probe": {"other": "B"}, "children": [{"name": "B", "Probe": {"other": "C"}}]},
    {"name": "C", "Probe": {}}])");
  log.clear();

  const Ref<Probe> copy = Instantiate(Find<Probe>("A"));
  EXPECT_EQ(TakeLog(), "wake A, wake B, enable A, enable B");
  EXPECT_EQ(copy->other->transform().Parent(), Ref(&copy->transform()));
  EXPECT_EQ(copy->other->other, Find<Probe>("C"));
  Step();
  EXPECT_EQ(TakeLog(), "start A, start B");
}

TEST_F(HooksTest, SwitchingOffAndOnNeitherWakesNorStartsAgainNorDoublesTheUpdates) {
  const Ref<Probe> probe = MakeProbe();
  probe->onUpdate.Add(probe, Say("update"));
  // This owner ends at the first disable and does not come back when the component is enabled
  // again, as the last check shows.
  const Owner whileEnabled = probe->WhileEnabled();

  probe->object().SetActive(false);
  probe->object().SetActive(true);
  Step();
  probe->SetEnabled(false);
  Step();
  probe->SetEnabled(true);
  Step();
  EXPECT_EQ(TakeLog(), "disable A, enable A, update, disable A, enable A, update");
  EXPECT_FALSE(whileEnabled.IsAlive());
}

TEST_F(HooksTest, TheFrameRunsItsPartsInOrder) {
  // A physics step lasts a fiftieth of a second, so at this rate one frame holds exactly one
  // "fixed".
  framesPerSecond = 50;
  const Ref<Probe> probe = MakeProbe();
  // Destroy waits for the end of the frame, so all that is attached below still runs once. The
  // attachments are made in nearly the reverse of the expected order, so that order cannot come
  // from registration.
  Destroy(probe);
  Timers::EveryLateFrame(probe, Say("late stream"));
  probe->onLateUpdate.Add(probe, Say("late"));
  // With a duration of zero the tween completes in its first frame.
  Tweens::Value(probe, 0.f, 1.f, 0, [](float) {}).OnComplete(probe, Say("tween"));
  Timers::EveryFrame(probe, Say("stream"));
  Timers::After(probe, 0, Say("timer"));
  probe->StartRoutine(CallAfter(EndOfFrame(), Say("end")));
  probe->StartRoutine(CallAfter(NextFrame(), Say("routine")));
  probe->CallLater("Ring", 0);
  probe->onUpdate.Add(probe, Say("update"));
  probe->onFixedUpdate.Add(probe, Say("fixed"));
  Step();
  EXPECT_EQ(
      TakeLog(),
      "fixed, update, ring A, routine, timer, stream, tween, late, late stream, end, disable A, destroy A");
}

TEST_F(HooksTest, PhysicsStepsFollowGameTimeAndAStallCountsAsATenthOfASecond) {
  const Ref<Probe> probe = MakeProbe();
  probe->onFixedUpdate.Add(probe, Say("fixed"));
  Wait(1);
  EXPECT_EQ(CountLogged("fixed"), 50);
  // The stall of 30 seconds counts as 0.1, which gives 0.1 / 0.02 = 5 more steps: 50 + 5 = 55. At
  // a time scale of zero no game time passes, so the count stays there.
  engine->Step(30);
  EXPECT_EQ(CountLogged("fixed"), 55);
  Time::SetScale(0);
  Wait(1);
  EXPECT_EQ(CountLogged("fixed"), 55);
}

TEST_F(HooksTest, AHookThatRaisesIsLoggedWithItsObjectAndTheFrameGoesOn) {
  struct Faulty : Component {
    void Update() override { throw Error("jammed"); }
  };
  SceneObject::Create("Gate")->AddComponent<Faulty>();
  const Ref<Probe> probe = SceneObject::Create("A")->AddComponent<Probe>();
  probe->onUpdate.Add(probe, Say("update"));
  Step();
  EXPECT_EQ(CountLogged("update"), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("jammed"), HasSubstr("Gate"))));
}

TEST_F(HooksTest, FocusChangesAreToldOnceAndQuittingComesBeforeDestruction) {
  MakeProbe();
  Application::Current().onQuit.Add(WholeRun(), Say("quit notice"));
  Application::Current().onFocusChanged.Add(WholeRun(), Say("focus notice"));
  // The engine already has focus, so this call logs nothing, and neither does the second loss of
  // focus below.
  engine->SetFocus(true);
  engine->SetFocus(false);
  engine->SetFocus(false);
  EXPECT_EQ(TakeLog(), "blur A, focus notice, pause A");
  engine->SetFocus(true);
  EXPECT_EQ(TakeLog(), "focus A, focus notice, resume A");
  Quit();
  EXPECT_EQ(TakeLog(), "quit A, quit notice, disable A, destroy A");
}

// Seven places times five endings give 35 rounds. In each, the callback must run once and the
// hooks must follow once, whichever part of the frame is walking its list at the time.
TEST_F(HooksTest, AnObjectMayBeDestroyedOrItsSceneLeftFromInsideAnyOfItsOwnCallbacks) {
  using Callback = std::function<void()>;
  const std::map<std::string, std::function<void(Probe&, Callback)>> places{
      {"listener", [](Probe& probe, Callback call) { probe.onUpdate.Add(probe, call); }},
      {"physics step", [](Probe& probe, Callback call) { probe.onFixedUpdate.Add(probe, call); }},
      {"routine", [](Probe& probe, Callback call) { probe.StartRoutine(CallAfter(NextFrame(), call)); }},
      {"end of frame",
       [](Probe& probe, Callback call) { probe.StartRoutine(CallAfter(EndOfFrame(), call)); }},
      {"timer", [](Probe& probe, Callback call) { Timers::Every(probe, 0, call); }},
      {"tween",
       [](Probe& probe, Callback call) { Tweens::Value(probe, 0.f, 1.f, 1, [call](float) { call(); }); }},
      {"tween's end",
       [](Probe& probe, Callback call) {
         Tweens::Value(probe, 0.f, 1.f, 0, [](float) {}).OnComplete(probe, call);
       }},
  };
  const std::map<std::string, std::function<void(Probe&)>> endings{
      {"destroy", [](Probe& probe) { Destroy(probe.object()); }},
      {"destroy at once", [](Probe& probe) { DestroyNow(probe.object()); }},
      {"destroy the parent", [](Probe& probe) { DestroyNow(probe.transform().Parent()->object()); }},
      {"destroy the component", [](Probe& probe) { DestroyNow(probe); }},
      {"leave the scene", [](Probe&) { Scenes::Load("empty"); }},
  };
  WriteContent("scenes/empty.json", R"({"objects": []})");
  // With one physics step a frame, a deferred ending takes effect before the physics callback
  // could come round again; a second "ring A" would fail the comparison.
  framesPerSecond = 50;

  for (const auto& [placeName, attach] : places) {
    for (const auto& [endingName, end] : endings) {
      SCOPED_TRACE(endingName + " from a " + placeName);
      LoadObjects(R"([{"name": "Parent", "children": [{"name": "A", "Probe": {}}]}])");
      log.clear();
      Probe& probe = *Find<Probe>();
      // Ring is called through a plain reference after the ending, so a component destroyed at
      // once must keep its memory until the running callback returns. `end` refers into the map,
      // which outlives the steps below.
      attach(probe, [&probe, &end = end] {
        end(probe);
        probe.Ring();
      });
      Step(3);
      // Sorting hides a legitimate difference: Destroy logs the ring before the hooks, DestroyNow
      // after them. Duplicates would still show.
      std::ranges::sort(log);
      EXPECT_EQ(TakeLog(), "destroy A, disable A, ring A");
    }
  }
}

// The child's OnDisabled destroys the parent while the child is itself being destroyed, yet the
// parent's hooks must run once each. "Rubble" is made under a dying transform, so its Probe never
// wakes and the object does not outlast the steps.
TEST_F(HooksTest, DestructionHooksMayDestroyTheirParentAndMakeNewObjects) {
  struct Vandal : Component {
    void OnDisabled() override { DestroyNow(transform().Parent()->object()); }
    void OnDestroyed() override { SceneObject::Create("Rubble", transform())->AddComponent<Probe>(); }
  };
  const Ref<Probe> parent = MakeProbe();
  const Ref<SceneObject> child = SceneObject::Create("Child", parent->transform());
  child->AddComponent<Vandal>();
  Destroy(child);
  Step(2);
  EXPECT_EQ(TakeLog(), "disable A, destroy A");
  EXPECT_FALSE(Scenes::FindObject("Rubble", Inactive::Include));
}

// A joins the dying tree during the disable pass and B during the destroy pass. B still gets its
// disable before its destroy, so late arrivals must be looked for in both passes.
TEST_F(HooksTest, ALiveObjectThatAHookHangsIntoADyingTreeIsDestroyedWithAllItsHooks) {
  struct Snatcher : Component {
    void OnDisabled() override { Scenes::FindObject("A")->transform().SetParent(transform()); }
    void OnDestroyed() override { Scenes::FindObject("B")->transform().SetParent(transform()); }
  };
  const Ref<Probe> first = MakeProbe("A");
  const Ref<Probe> second = MakeProbe("B");
  DestroyNow(SceneObject::Create("Snatcher")->AddComponent<Snatcher>()->object());
  EXPECT_EQ(TakeLog(), "disable A, disable B, destroy A, destroy B");
  EXPECT_FALSE(first || second);
}

TEST_F(HooksTest, WhatWouldRecurseWithoutEndStopsWithOneError) {
  struct Breeder : Component {
    // Each copy wakes inside Instantiate and copies itself in turn, so without a limit this would
    // never return.
    void OnWake() override { Instantiate(Ref(this)); }
  };
  SceneObject::Create("Breeder")->AddComponent<Breeder>();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("further copies")));

  // The button's click event calls its own Click twice, yet one click reports one error. The
  // second round shows that the guard is released once a click has ended.
  LoadObjects(R"([{"Button": {"onClick": [{"call": "Button.Click"}, {"call": "Button.Click"}]}}])");
  for (int click = 0; click < 2; ++click) {
    Find<Button>()->Click();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("fires itself")));
  }
}

TEST_F(HooksTest, AHierarchyCannotGrowDeepEnoughToOverflowTheStack) {
  // The loop has no condition and ends by the exception alone; without a depth limit the test
  // would hang or crash.
  const auto growForEver = [](const std::function<Ref<SceneObject>(SceneObject&)>& grow) {
    for (Ref<SceneObject> end = SceneObject::Create("First");;) end = grow(*end);
  };
  const auto addChild = [](SceneObject& end) { return SceneObject::Create("Child", end.transform()); };
  const auto addCopy = [](SceneObject& end) { return Instantiate(end, {end.transform()}); };
  // Here the chain grows upwards: the new parent is a root, and the depth lies below the moved
  // object. A check that counted just the ancestors of the new parent would miss it.
  const auto addParent = [](SceneObject& end) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    end.transform().SetParent(parent->transform());
    return parent;
  };
  const auto isTooDeep = testing::ThrowsMessage<InvalidOperationError>(testing::HasSubstr("too deeply"));
  EXPECT_THAT([&] { growForEver(addChild); }, isTooDeep);
  EXPECT_THAT([&] { growForEver(addCopy); }, isTooDeep);
  EXPECT_THAT([&] { growForEver(addParent); }, isTooDeep);
}

}  // namespace
}  // namespace Piecemeal
