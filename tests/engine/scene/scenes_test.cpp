/*
 * Checks how scenes replace, join and leave one another. A load is a request that takes effect in
 * a later Step, so the tests look at the state both before and after stepping. Each scene holds
 * one Probe named after it, which makes the log show whose objects came and went.
 */
#include "probe.h"

namespace Piecemeal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScenesTest : public ProbeTest {
 protected:
  // The content is written before SetUp starts the engine. The order in the list gives the indexes
  // used below: 0 for "a", 1 for "b", 2 for "c".
  ScenesTest() {
    WriteContent("config.json", R"({"scenes": ["a", "b", "c"], "process": null})");
    for (const std::string name : {"a", "b", "c"}) {
      WriteContent("scenes/" + name + ".json", R"({"objects": [{"name": ")" + name + R"(", "Probe": {}}]})");
    }
  }

  void SetUp() override {
    StartEngine();
    Scenes::Load(0);
    Step();
    log.clear();
  }
};

// The overtaken load still reports that it is done, so code waiting on it is not left hanging,
// although "b" never wakes.
TEST_F(ScenesTest, OfSeveralSingleLoadsInAFrameOnlyTheLastIsBuilt) {
  const auto overtaken = Scenes::Load("b");
  Scenes::Load("c");
  EXPECT_EQ(Scenes::Active().Name(), "a");
  Step();
  EXPECT_EQ(TakeLog(), "disable a, destroy a, wake c, enable c, start c");
  EXPECT_TRUE(overtaken->IsDone());
}

// While held, the old scene stays untouched and no object of the new one can be found, even among
// the inactive. On release, completion is told after the enables but before Start.
TEST_F(ScenesTest, AHeldLoadStopsAtNineTenthsAndRunsNothingUntilItIsReleased) {
  const auto load = Scenes::Load(1);
  load->SetAllowActivation(false);
  load->onComplete.Add(WholeRun(), Say("complete"));
  Wait(1);
  EXPECT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone() || Scenes::FindObject("b", Inactive::Include));
  EXPECT_EQ(TakeLog(), "");

  load->SetAllowActivation(true);
  Step();
  EXPECT_EQ(load->Progress(), 1);
  EXPECT_EQ(TakeLog(), "disable a, destroy a, wake b, enable b, complete, start b");
}

TEST_F(ScenesTest, AHeldLoadIsDroppedByALaterLoadOrByQuitting) {
  const auto held = Scenes::Load("b");
  held->SetAllowActivation(false);
  Step();
  Scenes::Load("c");
  Step();
  held->SetAllowActivation(true);
  Scenes::Load("b")->SetAllowActivation(false);
  Step();
  EXPECT_EQ(Scenes::Active().Name(), "c");
  Quit();
  // The leading space matters: a bare "b" would also match "disable" and "enable".
  EXPECT_EQ(CountLogged(" b"), 0);
}

TEST_F(ScenesTest, AnAdditiveSceneJoinsAndTakesItsOwnObjectsAwayWhenUnloaded) {
  Scenes::Load("b", LoadSceneMode::Additive);
  Step();
  EXPECT_EQ(Scenes::Active().Name(), "a");
  // New objects go to the active scene, so "Made" belongs to "b" and vanishes with it. Unloading
  // the active scene hands that role back to "a".
  Scenes::SetActive(Named("b")->GetScene());
  const Ref<SceneObject> made = SceneObject::Create("Made");

  Scenes::Unload(1);
  Step();
  EXPECT_EQ(TakeLog(), "wake b, enable b, start b, disable b, destroy b");
  EXPECT_FALSE(made);
  EXPECT_EQ(Scenes::Active().Name(), "a");
}

// Keeping the object must free it from its parent in "a", or it would be destroyed with that
// scene. Its child moves along, and no hook fires on the way.
TEST_F(ScenesTest, AKeptObjectCrossesLoadsUndisturbedWithWhatLiesBelowIt) {
  const Ref<Probe> kept = MakeProbe("Kept");
  const Ref<SceneObject> child = SceneObject::Create("Child", kept->transform());
  kept->transform().SetParent(Named("a")->transform());
  kept->object().KeepAcrossScenes();
  Scenes::Load("b");
  Step();
  EXPECT_EQ(CountLogged("Kept"), 0);
  EXPECT_EQ(&child->GetScene(), &Scenes::Persistent());
  Quit();
  EXPECT_EQ(CountLogged("destroy Kept"), 1);
}

// An unknown name or index fails at once with null. The broken scene fails later, when its
// reference cannot be resolved, and by then "a" must not have been torn down.
TEST_F(ScenesTest, AMissingOrBrokenSceneLeavesTheGameWhereItWas) {
  WriteContent("scenes/broken.json", R"({"objects": [{"Probe": {"other": "Nobody"}}]})");
  EXPECT_EQ(Scenes::Load("nowhere"), nullptr);
  EXPECT_EQ(Scenes::Load(3), nullptr);
  Scenes::Load("broken");
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere"), HasSubstr("3"), HasSubstr("Nobody")));
  EXPECT_TRUE(Find<Probe>("a")->IsRunning());
}

TEST_F(ScenesTest, ALoadRequestedWhileASceneOpensWaitsForTheNextFrame) {
  Scenes::Load("b")->onComplete.Add(WholeRun(), [] { Scenes::Load("c"); });
  Step();
  EXPECT_EQ(Scenes::Active().Name(), "b");
  Step();
  EXPECT_EQ(Scenes::Active().Name(), "c");
}

}  // namespace
}  // namespace Piecemeal
