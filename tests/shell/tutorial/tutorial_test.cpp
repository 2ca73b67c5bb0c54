/*
 * Walks a tutorial controller through steps that only write their calls to the log, so the log
 * shows the order of events. Tests fire the steps' own events, sometimes twice or too early, and
 * check that progress and the panel's visibility stay right. Another test times the typewriter and
 * the taps it absorbs.
 */
#include "engine/core/fields/type_registry.h"
#include "engine/ui/controls/typewriter.h"
#include "engine/ui/view.h"
#include "shell/tutorial/tutorial_controller.h"
#include "support/engine_test.h"

namespace Piecemeal::Zuvel::Tutorial {
namespace {

class NotingStep final : public TutorialStepBase {
 public:
  void Init() override { Log::Info("init {}", Name()); }
  void Show() override { Log::Info("show {}", Name()); }
  bool IsPreconditionsMet() override { return ready; }
  void Hide() override { Log::Info("hide {}", Name()); }

  bool ready = true;
};

class TutorialTest : public EngineTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { types.Add<TutorialController, NotingStep>(); }

  TutorialController& Open(const std::string& steps) {
    // "." points at the controller's own object, and `steps` is a JSON list of step object names.
    LoadObjects(R"([{"name": "A", "NotingStep": {}}, {"name": "B", "NotingStep": {}},
      {"Canvas": {}, "View": {"shown": true}, "Text": {}, "Typewriter": {},
       "TutorialController": {"tutorialView": ".", "typewriter": ".", "tutorialSteps": )" +
                steps + "}}]");
    return *Find<TutorialController>();
  }
};

TEST_F(TutorialTest, AStepThatWasNotReadyIsStillShownAndCompletedOnce) {
  Open(R"(["A", "B"])").onStepComplete.Add(WholeRun(), [](int index) { Log::Info("done {}", index); });
  NotingStep& second = *Find<NotingStep>("B");
  // Set before A completes, so the controller reaches B while B refuses to be shown.
  second.ready = false;
  Find<NotingStep>("A")->onComplete.Fire();
  Find<NotingStep>("A")->onComplete.Fire();
  // The first two events arrive while B is still not ready and must show nothing; the last two
  // must show it only once.
  for (const bool ready : {false, false, true, true}) {
    second.ready = ready;
    second.onPreconditionsMet.Fire();
  }
  EXPECT_TRUE(Find<View>()->IsShown());
  second.onComplete.Fire();
  second.onComplete.Fire();

  EXPECT_THAT(log, testing::ElementsAre("init A", "init B", "show A", "done 0", "show B", "done 1"));
  EXPECT_FALSE(Find<View>()->IsShown());
}

TEST_F(TutorialTest, WithNoStepsThePanelHides) {
  Open("[]").StepComplete();
  EXPECT_FALSE(Find<View>()->IsShown());
}

TEST_F(TutorialTest, AnyTextTakesASecondUnlessATapMaySkipIt) {
  TutorialController& tutorial = Open(R"(["A"])");
  // The é takes two bytes in UTF-8. Pacing by bytes would finish these ten letters after about
  // half a second and fail the check at 0.9 s.
  for (const std::string& text : {std::string("éééééééééé"), std::string(100, 'x')}) {
    tutorial.UpdateText(text);
    Wait(0.9f);
    // True means the tap was used up by the typing text, here without shortening it.
    EXPECT_TRUE(tutorial.RecordTap());
    EXPECT_TRUE(tutorial.typewriter->IsTyping());
    Wait(0.2f);
    EXPECT_FALSE(tutorial.RecordTap());
  }

  tutorial.skippableText = true;
  tutorial.UpdateText("Skip me");
  // The first tap now finishes the text, which leaves the second one free.
  EXPECT_TRUE(tutorial.RecordTap());
  EXPECT_FALSE(tutorial.RecordTap());
}

}  // namespace
}  // namespace Piecemeal::Zuvel::Tutorial
