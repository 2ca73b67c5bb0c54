/*
 * Drives the interface the way a player would: a test loads a canvas from JSON, queues touches,
 * runs frames and then looks at positions, visible texts and what the listeners collected. The
 * fixture's touch helpers run a frame after each event, so a chain such as press, move, release
 * spans several frames. Points are window pixels with the origin at the bottom left, whereas
 * PositionOf gives world positions, which for the canvas in the layout test count from its middle.
 */
#include "engine/ui/ui.h"

#include "engine/audio/audio.h"
#include "engine/device/screen.h"
#include "engine/input/input_queue.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/typewriter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "support/engine_test.h"

namespace Piecemeal {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Half of the 540 by 960 window that the tests start with.
const Vector2 kMiddle{270, 480};

class UiTest : public EngineTest {
 protected:
  // Takes the children as a comma-separated list of JSON objects. Their braces stay single because
  // they are an argument; only those of the format text itself are doubled.
  void LoadCanvas(std::string_view children) {
    LoadObjects(fmt::format(R"([{{"name": "Canvas", "Canvas": {{}}, "children": [{}]}}])", children));
  }

  // The frame must run before the next event is queued, so that the controls see each stage of a
  // gesture by itself.
  void Press(const Vector2& point, int finger = 0) { InputQueue::Current().Press(point, finger), Step(); }
  void Move(const Vector2& point) { InputQueue::Current().Move(point), Step(); }
  void Release(int finger = 0) { InputQueue::Current().Release(finger), Step(); }
  void Tap(const Vector2& point) { Press(point), Release(); }

  void CountClicksOf(std::string_view name) {
    Find<Button>(name)->onClick.Add(WholeRun(), [this] { ++clicks; });
  }

  // Needs an object that is visible now, since value() has nothing to give otherwise. The zero z
  // lets the result be compared with IsNear.
  static Vector3 OnScreen(std::string_view name) { return {Ui::FindVisible(name).value().Middle(), 0}; }
  static Vector3 PositionOf(std::string_view name) { return Named(name)->transform().Position(); }

  int clicks = 0;
};

TEST_F(UiTest, AnchoredRectanglesKeepTheirCornerAtAnyWindowSize) {
  LoadCanvas(
      R"({"name": "Box", "Panel": {}, "Rect": {"anchor": "TopRight", "size": [100, 40], "at": [-10, -20]}})");
  // The canvas scales by the smaller of width / 540 and height / 960. At 1080 by 2400 that is 2,
  // not 2.5, so the box is 200 by 80 with margins of 20 and 40: its middle is at 1080 - 20 - 100 =
  // 960 and 2400 - 40 - 40 = 2320.
  const std::pair<Vector2Int, Vector3> cases[] = {{{540, 960}, {480, 920, 0}},
                                                  {{1080, 2400}, {960, 2320, 0}},
                                                  {{720, 960}, {660, 920, 0}},
                                                  {{1000, 480}, {970, 460, 0}}};
  for (const auto& [window, middle] : cases) {
    Screen::Current().size = window;
    Step();
    EXPECT_THAT(OnScreen("Box"), IsNear(middle, 0.01f));
  }
}

TEST_F(UiTest, LayoutLeavesAloneWhatCodeMovesOrCopies) {
  Screen::Current().size = {1080, 2400};
  LoadCanvas(R"({"name": "Counter", "Panel": {}, "Rect": {"anchor": "TopLeft", "size": 60}},
                {"name": "Pointer", "Panel": {}, "Rect": {"anchor": "Bottom", "size": 20}})");
  const Ref<Canvas> canvas = Find<Canvas>();
  // The screen point goes through the canvas's local space, because the canvas is scaled by 2 here
  // and world units are not pixels.
  const Vector3 point = canvas->transform().ToWorldPoint({canvas->ScreenToLocalPoint({50, 700}), 0});
  Named("Pointer")->transform().SetPosition(point);
  const Ref<SceneObject> copy = Instantiate(Named("Pointer"), {canvas->transform(), PositionOf("Counter")});
  copy->SetName("Copy");
  // The frames give the layout its chance to pull both objects back to the bottom anchor they were
  // loaded with.
  Step(2);
  EXPECT_THAT(OnScreen("Pointer"), IsNear({50, 700, 0}, 0.01f));
  // The counter is 120 pixels wide at this scale, so its middle, where the copy was put, is 60
  // from the left and 60 below 2400.
  EXPECT_THAT(OnScreen("Copy"), IsNear({60, 2340, 0}, 0.01f));
}

TEST_F(UiTest, LinesAndGridsArrangeOnlyWhatShows) {
  LoadCanvas(R"(
    {"Rect": {"size": [100, 300]}, "Column": {"spacing": 10, "align": "Top"}, "children": [
      {"name": "A", "Rect": {"size": 40}}, {"Rect": {"size": 40}, "active": false},
      {"Rect": {"size": 40}, "Image": {}}, {"name": "B", "Rect": {"size": 20}}]},
    {"Rect": {"size": [300, 50]}, "Row": {}, "children": [{"Rect": {"size": 100}}, {"name": "Rest", "Rect": {}}]},
    {"Rect": {"size": [250, 400]}, "Grid": {"cell": 100, "spacing": 20, "align": "TopLeft"}, "children": [
      {"Rect": {}}, {"Rect": {}}, {"name": "Third", "Rect": {}}]})");
  // The column's top is at 150, so A, 40 high, has its middle at 130.
  EXPECT_THAT(PositionOf("A"), IsNear({0, 130, 0}));
  // B follows A directly: 150 - 40 - 10 - 10 = 90. The inactive child and the image without a
  // sprite take neither room nor spacing; each would have pushed B down by 50.
  EXPECT_THAT(PositionOf("B"), IsNear({0, 90, 0}));
  // The child without a size gets the 200 left over by its neighbour, from -50 to 150.
  EXPECT_THAT(PositionOf("Rest"), IsNear({50, 0, 0}));
  // Two cells and a gap need 220 of the 250, and a third would need 340, so this one starts the
  // second row: x is -125 + 50 and y is 200 - 100 - 20 - 50.
  EXPECT_THAT(PositionOf("Third"), IsNear({-75, 30, 0}));
}

TEST_F(UiTest, TextShrinksAndWrapsToStayInsideItsRectangle) {
  LoadCanvas(R"({"Text": {"size": 40}})");
  const Ref<Text> text = Find<Text>();
  const Vector2 area(200, 90);
  for (const bool wrap : {false, true}) {
    // The list covers a word too long to break, empty lines, a lone space and bytes that are not
    // valid UTF-8; none may put a glyph outside the area.
    for (const char* content :
         {"÷2", "Unbreakablewordofgreatlength", "Many short words that need several lines", "a\n\n\nb ", " ",
          "\xff\xe2\x82"}) {
      text->wrap = wrap;
      text->SetText(content);
      const Typesetting& set = text->Typeset(area);
      for (const auto& [character, pen] : set.glyphs) {
        // Spaces and control characters draw nothing, so they may hang over the edge.
        if (character <= ' ') continue;
        EXPECT_GE(pen.x, -area.x / 2) << content;
        // The pen is at the glyph's left edge, so its advance is added to find the right one. One
        // unit of slack allows for rounding.
        EXPECT_LE(pen.x + text->GetFont()->Advance(character, ' ') * set.size, area.x / 2 + 1) << content;
        EXPECT_LE(std::abs(pen.y), area.y / 2) << content;
      }
    }
  }
  text->SetText("÷2");
  // A text that fits keeps its own size and is not enlarged to fill the area.
  EXPECT_EQ(text->Typeset(area).size, 40);
  EXPECT_EQ(text->Typeset(area).glyphs.at(0).character, U'÷');
  text->SetText("Many short words that need several lines");
  // Wrapping is still on from the last pass of the loop, so the text can use several lines and
  // need not shrink below half its size of 40.
  EXPECT_GT(text->Typeset(area).size, 20);
}

TEST_F(UiTest, AButtonIsClickedOnlyByAFingerThatComesDownAndLiftsOnIt) {
  LoadCanvas(R"({"name": "Go", "template": "ui/button", "with": {"text": "GO"}})");
  CountClicksOf("Go");
  std::vector<Ref<SceneObject>> sources;
  Ui::GameEvents().Add(WholeRun(),
                       [&](const GameEventMessage& message) { sources.push_back(message.source); });

  // Three gestures that must not click: lifting elsewhere, coming down elsewhere, and losing focus
  // in between.
  Press(kMiddle), Move({10, 10}), Release();
  Press({10, 10}), Move(kMiddle), Release();
  Press(kMiddle), engine->SetFocus(false), Step(), engine->SetFocus(true), Release();
  Find<Button>()->SetInteractable(false);
  Tap(kMiddle);
  EXPECT_EQ(clicks, 0);
  // A button that is not interactable still blocks what lies behind it.
  EXPECT_TRUE(Ui::IsOver(kMiddle));

  Find<Button>()->SetInteractable(true);
  // The second finger comes down and lifts while the first holds the button, yet only one click
  // and one game event may come of it.
  Press(kMiddle, 0), Press(kMiddle, 1), Release(1), Release(0);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(sources, ElementsAre(Named("Go")));
}

TEST_F(UiTest, AClickMayDestroyTheWholeCanvas) {
  LoadCanvas(R"({"template": "ui/button"})");
  // The handler destroys the button whose event is still being raised, so the dispatch must not
  // touch it afterwards.
  Find<Button>()->onClick.Add(WholeRun(), [] { DestroyNow(Named("Canvas")); });
  Tap(kMiddle);
  EXPECT_FALSE(Ui::IsOver(kMiddle));
}

TEST_F(UiTest, OnlyWhatBlocksCountsAsOverTheInterfaceAndTheFrontOneWins) {
  LoadObjects(R"([
    {"name": "Cover", "Canvas": {"order": 1}, "children": [{"template": "ui/panel", "with": {"size": 100}}]},
    {"Canvas": {}, "children": [{"name": "Go", "template": "ui/button"}, {"Panel": {}, "Text": {"text": "Hi"}},
                                {"template": "ui/joystick"}]}])");
  CountClicksOf("Go");
  EXPECT_FALSE(Input::IsOverUi({10, 10}));
  EXPECT_TRUE(Input::IsOverUi(kMiddle));
  Tap(kMiddle);
  EXPECT_EQ(clicks, 0);
  // The cover is 100 wide and ends 50 from the middle, so a tap at 100 gets past it to the button.
  Tap(kMiddle + Vector2(100, 0));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AViewAnimatesWhilePausedAndTakesNoTouchesOnceItStartsToHide) {
  LoadCanvas(R"({"name": "Screen", "View": {"entrance": "Pop"}, "children": [
    {"name": "Close", "template": "ui/button", "with": {"text": "OK"},
     "Button": {"onClick": {"target": "Screen", "call": "View.Hide"}}}]})");
  CountClicksOf("Close");
  const Ref<View> view = Find<View>();
  std::vector<float> changes;
  view->onVisibilityChanged.Add(WholeRun(), [&](float visibility) { changes.push_back(visibility); });
  // A view without "shown" starts hidden, and its children are then neither found as visible nor
  // hit by touches.
  EXPECT_FALSE(Ui::FindVisible("Close"));
  EXPECT_FALSE(Ui::IsOver(kMiddle));

  Time::SetScale(0);
  view->Show();
  Wait(0.5f);
  // With the time scale at zero the entrance must run on unscaled time; more than ten reports mean
  // it moved gradually.
  EXPECT_GT(changes.size(), 10u);
  EXPECT_EQ(changes.back(), 1);
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("OK"));

  // The first tap calls View.Hide through the button's own event. The second comes while the view
  // is still fading and must not count.
  Tap(kMiddle), Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
  const float halfHidden = view->Visibility();
  view->Show();
  // Showing again during the fade goes on from the visibility reached, without a jump.
  EXPECT_NEAR(view->Visibility(), halfHidden, 1e-5f);
  view->HideInstantly();
  EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
  // Hiding leaves the objects active, so being active does not mean being visible.
  EXPECT_TRUE(Named("Close")->IsActiveInHierarchy());
}

TEST_F(UiTest, TheJoystickReportsTheDragAndZeroHoweverItIsLetGo) {
  LoadCanvas(R"({"View": {"shown": true}, "children": [
    {"name": "Stick", "template": "ui/joystick", "Joystick": {"radius": 100}}]})");
  Vector3 value = kZero;
  Find<Joystick>()->onValue.Add(WholeRun(), [&](const Vector2& reported) { value = {reported, 0}; });
  // Destroying the stick comes last because the passes before it still need the stick.
  const std::function<void()> endings[] = {[&] { Release(); }, [&] { engine->SetFocus(false); },
                                           [&] { Find<View>()->Hide(); },
                                           [&] { DestroyNow(Named("Stick")); }};
  for (const auto& letGo : endings) {
    // The drag is measured from where the finger came down: 50 of the radius of 100 gives 0.5.
    Press({100, 200}), Move({150, 200});
    EXPECT_THAT(value, IsNear({0.5f, 0, 0}));
    // 700 upwards is far past the radius, so the value is cut to length 1.
    Move({100, 900});
    EXPECT_THAT(value, IsNear(kUp));
    letGo(), Step();
    EXPECT_THAT(value, IsNear(kZero));
    // Undoes whichever ending ran: the finger is still down after those that did not lift it, and
    // focus or the view may be gone.
    engine->SetFocus(true), Release(), Find<View>()->ShowInstantly();
  }
}

TEST_F(UiTest, ASliderFollowsTheFingerWithinItsRange) {
  LoadCanvas(R"({"template": "ui/slider", "Slider": {"lowest": 2, "highest": 4}})");
  std::vector<float> values;
  Find<Slider>()->onValueChanged.Add(WholeRun(), [&](float value) { values.push_back(value); });
  Press(kMiddle), Move({535, 100}), Step(3), Release();
  // The middle of 2 to 4 is 3, and the finger near the right edge is held at 4 although it has
  // left the slider vertically. The frames without movement and the release add no report.
  EXPECT_THAT(values, ElementsAre(testing::FloatNear(3, 1e-4f), 4));
}

TEST_F(UiTest, TheTypewriterRevealsWholeCharactersAndEndsOnce) {
  LoadCanvas(R"({"Text": {}, "Typewriter": {}})");
  int ends = 0;
  Find<Typewriter>()->Write("6÷2=3", 5, WholeRun(), [&] { ++ends; });
  Wait(0.5f);
  // Five characters a second for half a second is 2.5, so two whole characters show. The division
  // sign takes two bytes in UTF-8, and counting bytes would cut it in half.
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("6÷"));
  Find<Typewriter>()->Skip();
  Wait(1);
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("6÷2=3"));
  // Waiting past the normal end after a skip must not run the callback again.
  EXPECT_EQ(ends, 1);
}

TEST_F(UiTest, MutedInterfaceSoundsStayMutedInTheNextRun) {
  for (const int expected : {1, 0}) {
    int played = 0;
    LoadCanvas(R"({"template": "ui/button"})");
    Audio::OnPlayed().Add(WholeRun(), [&] { ++played; });
    Tap(kMiddle);
    EXPECT_EQ(played, expected);
    UiSounds::SetMuted(true);
    // The next pass loads its canvas and listens anew, so the muted setting is what has to outlast
    // the restart.
    Restart();
  }
}

TEST_F(UiTest, AWorldCanvasShowsThroughTheCameraAndOnlyInItsView) {
  // Turned by 90 degrees, the camera looks along x, straight at the sign, which therefore appears
  // in the middle of the window.
  LoadObjects(R"([{"name": "Eye", "Camera": {}, "rotation": [0, 90, 0]},
    {"name": "Sign", "position": [5, 0, 0], "scale": 0.01, "Canvas": {"space": "World", "billboard": true},
     "children": [{"name": "Buy", "template": "ui/button", "with": {"text": "BUY"}}]}])");
  CountClicksOf("Buy");
  EXPECT_THAT(OnScreen("Buy"), IsNear({kMiddle, 0}, 0.1f));
  // A tap off the centre shows that the button's projected area is hit, not just its middle point.
  Tap(kMiddle + Vector2(60, 0));
  EXPECT_EQ(clicks, 1);

  // The sign is now behind the camera and must neither show its text nor catch touches.
  Named("Eye")->transform().Rotate({0, 180, 0});
  EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
  EXPECT_FALSE(Ui::IsOver(kMiddle));
}

}  // namespace
}  // namespace Piecemeal
