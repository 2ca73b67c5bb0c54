/*
 * Builds small pieces of the interface from inline descriptions and checks what the player would
 * see of them. Most tests put their widgets on a canvas in the yard, drive them through the
 * wallet, a signal or a direct call, and let frames pass before they read texts, places and
 * opacity. Several durations overlap on purpose, so the exact waits matter: a check often falls
 * between the end of one timer and the end of another.
 */
#include "arcade_idle/player/floating/floating_image_text.h"
#include "arcade_idle/player/hud/indicator.h"
#include "arcade_idle/player/hud/interaction_ui.h"
#include "arcade_idle/player/player_signals.h"
#include "arcade_idle/yard_test.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "engine/ui/view.h"

namespace Piecemeal::ArcadeIdle {
namespace {

using Piecemeal::UI::Floating::FloatingImageText;
using Piecemeal::UI::Floating::FloatingImageTextSpawner;
using testing::ElementsAre;
using testing::SizeIs;

class HudTest : public YardTest {
 protected:
  // The doubled braces belong to the format string alone. The widgets come in as an argument, so
  // their own braces are written singly.
  void OpenHud(std::string_view widgets) {
    Open("", fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", widgets));
  }
};

TEST_F(HudTest, ThePointerSitsOnAGoalInViewAndPointsFromTheEdgeAtOneOutside) {
  OpenHud(R"({"name": "Pointer", "Rect": {"size": 20}, "Image": {}, "Indicator": {"pointerImg": ".",
              "onScreenSprite": "icons/pointer_down", "offScreenSprite": "icons/pointer_edge"}})");
  const auto indicator = Find<HUD::Indicator>();
  // The pointer stays hidden until Show() is called, even though the widget itself is active.
  EXPECT_FALSE(indicator->pointerImg->Enabled());
  indicator->Show();

  struct Case {
    Vector3 goal;
    Vector2 place;
    Vector3 heading;
    bool onScreen;
  };
  const Vector3 near{2, 0, 3};
  // The first goal lies far to the right, the second in view and the third down to the left. Off
  // the screen the pointer keeps a margin, so the last one rests at 50, 50 and not in the very
  // corner.
  for (const Case& shown : {Case{{100, 0, 0}, {490, 480}, kRight, false},
                            {near, Camera::Main()->WorldToScreen(near), kRight, true},
                            {{-100, 0, -100}, {50, 50}, Normalized(Vector3{-1, -1, 0}), false}}) {
    indicator->SetTarget(shown.goal);
    Step();
    EXPECT_THAT(Vector3(Ui::FindVisible("Pointer").value().Middle(), 0), IsNear({shown.place, 0}, 0.5f));
    // The pointer's own right-hand axis is what leads to the goal, while over a visible goal it
    // stays unturned.
    EXPECT_THAT(indicator->transform().Rotation() * kRight, IsNear(shown.heading));
    EXPECT_EQ(indicator->pointerImg->sprite,
              shown.onScreen ? indicator->onScreenSprite : indicator->offScreenSprite);
  }
}

TEST_F(HudTest, ThePointerLeadsTowardsAGoalBehindTheCameraFromTheFrameItIsShownIn) {
  OpenHud(R"({"name": "Pointer", "Rect": {"size": 20}, "Image": {}, "Indicator": {"pointerImg": "."}})");
  const auto indicator = Find<HUD::Indicator>();
  const Transform& eye = Camera::Main()->transform();
  // The goal is 40 behind the camera, to the left and below. A plain projection would mirror such
  // a point to the upper right.
  indicator->SetTarget(eye.ToWorldPoint({-3, -5, -40}));
  // Showing it late, with no further frame between its appearance and the check, catches a pointer
  // that would spend its first frame in an old place.
  indicator->CallLater("Show", 0.1f);
  ASSERT_TRUE(WaitUntil([&] { return indicator->pointerImg->Enabled(); }));
  EXPECT_THAT(Vector3(Ui::FindVisible("Pointer").value().Middle(), 0), IsNear({50, 50, 0}, 0.5f));
}

TEST_F(HudTest, TheWalletsPanelShowsARowForEachKindInTheOrderTheyCame) {
  OpenHud(R"({"StorageUIBase": {"resourcesPanel": "Rows", "resourcePanelUIPrefab": {"Rect": {"size": 60},
      "ResourcePanelUI": {"previewImg": ".", "amountText": "Count"}, "Image": {},
      "children": [{"name": "Count", "Text": {}}]}}, "children": [{"name": "Rows", "Column": {}}]})");
  // An update from an empty wallet must not open the panel.
  Wallet()->ResourceUpdateEvent();
  EXPECT_FALSE(Named("Rows")->IsActive());
  Wallet()->GainResource(Coin(), 2.9f);
  Give(2000);
  Step();
  // Amounts are cut and not rounded, so 2.9 shows as 2, and large ones are shortened with a K.
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("2", testing::EndsWith("K")));
  Give(-2000);
  Reopen();
  // A kind that was used up keeps its row with a 0, and the order survives opening the yard again.
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("2", "0"));
}

TEST_F(HudTest, FloatingTextsRiseFadeAndAreUsedAgain) {
  Open();
  const auto spawner = Find<FloatingImageTextSpawner>();
  spawner->Spawn(kPad, "+1", {});
  const auto first = Find<FloatingImageText>();
  // With no sprite given, the image is switched off, so that no empty box is drawn beside the
  // text.
  EXPECT_FALSE(first->targetImage->object().IsActive());
  Wait(0.5f);
  EXPECT_NEAR(first->targetCanvas->alpha, 1, 1e-3f);
  EXPECT_THAT(first->billboard->Forward(), IsNear(Camera::Main()->transform().Forward()));
  // The first text is still in use at this moment, so a second object has to be made.
  spawner->Spawn(kZero, "+2", {});
  Wait(0.6f);
  EXPECT_FALSE(first->object().IsActive());
  // By 1.1 seconds the first text has ended, 2 above where it appeared.
  EXPECT_THAT(first->transform().Position(), IsNear(kPad + 2.f * kUp));

  spawner->Spawn(kZero, "+3", Wood()->unitPreviewSprite);
  Step();
  // The third text takes over the first object, so there are still two. Its opacity and image must
  // be set anew, since its last use left it faded and without a picture.
  EXPECT_THAT(Scenes::FindAll<FloatingImageText>(Inactive::Include), SizeIs(2));
  EXPECT_THAT(Ui::VisibleTexts(), testing::UnorderedElementsAre("+2", "+3"));
  EXPECT_TRUE(first->targetImage->object().IsActive());
  EXPECT_EQ(first->targetCanvas->alpha, 1);
}

TEST_F(HudTest, ACalloutHoldsThenFadesAndASecondInteractionRestartsTheTimer) {
  OpenHud(R"({"name": "Callout", "CanvasGroup": {}, "CalloutUI": {"calloutCanvasGroup": "."}},
    {"InteractionUI": {"parent": "Timer", "iconImg": "Timer", "fillImg": "Timer"},
     "children": [{"name": "Timer", "Image": {}}]})");
  EXPECT_FALSE(Named("Timer")->IsActive());
  Find<Player::CalloutUI>()->DoCallout(2);
  // The second call comes at 1 s and moves the end from 1.5 s to 2.5 s. The timer is therefore
  // still there at 2 s and gone at 2.6 s.
  for (int time = 0; time < 2; ++time) {
    Find<Player::InteractionUI>()->ShowInteraction(1.5f, true);
    Wait(1);
  }
  EXPECT_TRUE(Named("Timer")->IsActive());
  // The callout was asked to hold for 2 seconds, so it is still opaque here and has faded out 0.6
  // seconds later.
  EXPECT_EQ(Find<CanvasGroup>("Callout")->alpha, 1);
  Wait(0.6f);
  EXPECT_FALSE(Named("Timer")->IsActive());
  EXPECT_EQ(Find<CanvasGroup>("Callout")->alpha, 0);
}

TEST_F(HudTest, TheInteractionButtonSignalsOnceAClickAndAHintHidesEvenWhilePaused) {
  OpenHud(R"({"name": "Use", "template": "ui/button", "PlayerInteractionButton": {}},
             {"name": "Hint", "View": {"shown": true}, "AutoHideAfter": {}})");
  int signals = 0;
  Service<SignalBus>()->Subscribe<Signals::PlayerSignals::PlayerUIInteractionSignal>(Wallet(),
                                                                                     [&] { ++signals; });
  // Switching the button off and on must not leave it listening twice, or one tap would send two
  // signals.
  Named("Use")->SetActive(false);
  Named("Use")->SetActive(true);
  // Game time stands still from here on, so both the tap and the hint's timer have to work without
  // it.
  Time::SetScale(0);
  Tap(Ui::FindVisible("Use").value().Middle());
  EXPECT_EQ(signals, 1);
  EXPECT_TRUE(Find<View>("Hint")->IsShown());
  Wait(1);
  EXPECT_FALSE(Find<View>("Hint")->IsShown());
}

TEST_F(HudTest, ABillboardTurnsToTheCameraAndAForcedSiblingStaysAmongItsSiblings) {
  Open("", R"({"name": "Board", "position": [0, 0, 20], "LookAtCam": {}},
              {"name": "Front", "ForceSiblingIndex": {"referenceSibling": "Board", "offset": -5}})");
  Wait(1);
  EXPECT_THAT(Named("Board")->transform().Forward(), IsNear(Normalized(Vector3{0, 1, -1})));
  // Five places before Board would be ahead of the first sibling, so the index is held at 0.
  EXPECT_EQ(Named("Front")->transform().SiblingIndex(), 0);
}

}  // namespace
}  // namespace Piecemeal::ArcadeIdle
