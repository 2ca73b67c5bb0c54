/*
 * Runs scene changes through the loader and watches the loading screen that covers them. Each of
 * the four scenes has its own loader, while the screen, once made, is shared by later loads.
 * `Load` asks the active scene's loader for a scene and returns the name of the scene open two
 * frames later, so a refused or held load returns the old name.
 */
#include "shell/transition/scene_loader.h"

#include <set>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "shell/shell_types.h"
#include "shell/transition/load_transition_ui.h"
#include "support/engine_test.h"

namespace Piecemeal::Zuvel::LoadingTransition {
namespace {

/// Four scenes that each hold a loader.
class TransitionTest : public EngineTest {
 protected:
  // Written in the constructor because `SetUp` starts the engine, which needs its configuration by
  // then.
  TransitionTest() {
    WriteContent("config.json", R"({"scenes": ["0", "1", "2", "3"], "process": null})");
    for (int index = 0; index < 4; ++index) {
      WriteContent(fmt::format("scenes/{}.json", index), R"({"objects": [{"SceneLoader":
        {"testScene": "menu", "loadTransitionUIBasePrefab": "templates/shell/loading_screen"}}]})");
    }
  }

  void RegisterTypes(TypeRegistry& types) override { RegisterShellTypes(types); }
  void SetUp() override {
    EngineTest::SetUp();
    Scenes::Load(1);
    Step();
  }

  std::string Load(const std::string& scene) {
    Find<SceneLoader>()->LoadScene(scene);
    Step(2);
    return Scenes::Active().Name();
  }
};

TEST_F(TransitionTest, EveryLoadSharesOneScreenWhichHidesOnceTheSceneIsOpen) {
  EXPECT_EQ(Load("2"), "2");
  EXPECT_EQ(Load(""), "0");
  std::set<std::string> drawn;
  // 7 lies past the last scene, so a random one opens, but not "0". Thirty draws from a fixed seed
  // make the set repeatable.
  for (int i = 0; i < 30; ++i) drawn.insert(Load("7"));

  EXPECT_THAT(drawn, testing::ElementsAre("1", "2", "3"));
  EXPECT_EQ(Scenes::FindAll<LoadTransitionUIBase>().size(), 1);
  EXPECT_FALSE(Find<View>()->IsShown());
}

TEST_F(TransitionTest, ANameThatIsNoLevelLoadsAndCoversNothing) {
  for (const char* name : {"two", "-1"}) {
    EXPECT_EQ(Load(name), "1");
    EXPECT_EQ(TakeErrors().size(), 1);
  }
  // No view exists at all, so a refused name must be caught before the loading screen is made.
  EXPECT_FALSE(Find<View>());
}

TEST_F(TransitionTest, AHeldLoadFillsTheBarsSecondHalfAndThenOpens) {
  Find<SceneLoader>()->manualActivation = true;
  Load("2");
  const Ref<LoadTransitionUIBase> screen = Find<LoadTransitionUIBase>();
  EXPECT_NEAR(screen->progressSlider->FillAmount(), 0.5, 0.02);
  Wait(1.9f);
  // The second half takes two seconds: 0.5 + 0.5 * 1.9 / 2 = 0.975. The scene may open only when
  // the bar is full, hence the closed and open checks at either side of 2 s.
  EXPECT_NEAR(screen->progressSlider->FillAmount(), 0.98, 0.02);
  EXPECT_EQ(Scenes::Active().Name(), "1");
  EXPECT_TRUE(screen->view->IsShown());

  Wait(0.2f);
  EXPECT_EQ(Scenes::Active().Name(), "2");
  EXPECT_FALSE(screen->view->IsShown());
}

TEST_F(TransitionTest, ACommentGrowsItsDotsAndIsFinishedAfterTheScreenHides) {
  Load("2");
  const Ref<LoadWithComments> screen = Find<LoadWithComments>();
  screen->comments = {"a"};
  screen->Show();
  std::vector<std::string> lines;
  for (int frame = 0; frame < 300; ++frame) {
    if (frame == 100) screen->Hide();
    const std::string& line = screen->commentsText->GetText();
    // Keeps changes only, so a text that stands for many frames counts once.
    if (lines.empty() || lines.back() != line) lines.push_back(line);
    Step();
  }
  // `Hide` comes at frame 100, yet the comment under way still runs to four dots before the text
  // empties for good.
  EXPECT_THAT(lines,
              testing::ElementsAre("a.", "a..", "a...", "a....", "", "a.", "a..", "a...", "a....", ""));

  // An empty list must leave the text blank rather than pick from nothing.
  screen->comments.clear();
  screen->Show();
  Step();
  EXPECT_EQ(screen->commentsText->GetText(), "");
}

}  // namespace
}  // namespace Piecemeal::Zuvel::LoadingTransition
