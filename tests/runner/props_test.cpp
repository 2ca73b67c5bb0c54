/*
 * Loads small scenes written as JSON, lets game time pass, and checks what the track's props do by
 * their transforms, active state, label or colour. The tests share the fixture's helpers but no
 * level, and where one goes through several cases it loads a scene anew for each.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "runner/track/random_placement_x.h"
#include "support/game_test.h"

namespace Piecemeal::Runner {
namespace {

class TrackPropsTest : public GameTest {};

TEST_F(TrackPropsTest, AGantryStandsUntilTheRunnerIsClearOfItAndThenGoes) {
  LoadObjects(R"([{"name": "Steering", "position": [0, 0, 11]},
                  {"template": "runner/obstacles/pendulum", "position": [0, 0, 10]}])");
  Wait(1);
  EXPECT_THAT(Named("Pendulum")->transform().LocalScale(), IsNear(kOne));
  // With the runner 1 unit past it the gantry must stand at full size. At 3 units past it, 0.3
  // seconds must be enough for it to go.
  Named("Steering")->transform().SetPosition({0, 0, 13});
  Wait(0.3f);
  EXPECT_FALSE(Named("Pendulum")->IsActive());
}

TEST_F(TrackPropsTest, EachMovingPropKeepsGoingBetweenItsTwoEnds) {
  // The two corners take each coordinate apart, so they need not be places that the tip visits. A
  // swing of 30 degrees on a length of 1 reaches x = ±sin 30° = ±0.5 and rises there to y = -cos
  // 30° = -0.866, but is lowest, at -1, in the middle.
  struct Case {
    const char* component;
    Vector3 least, most;
  };
  // The tip hangs one unit below the part that moves.
  const Case cases[] = {
      {R"("Hammer": {"hammer": "Part", "localMoveTo": [3, 0, 0]})", {0, -1, 0}, {3, -1, 0}},
      {R"("HammerDrop": {"hammer": "Part"})", {0, -1, 0}, {0, 2, 0}},
      {R"("MoveLocalLoop": {"target": "Part"})", {-2, -1, 0}, {2, -1, 0}},
      {R"("MoveLocalLoop": {"target": "Part", "autoMove": false})", {0, -1, 0}, {0, -1, 0}},
      {R"("PendulumMotion": {"target": "Part", "oscillateBy": 30})", {-0.5f, -1, 0}, {0.5f, -0.866f, 0}},
  };
  framesPerSecond = 144;
  for (const Case& prop : cases) {
    LoadObjects(fmt::format(
        R"([{{{}, "children": [{{"name": "Part", "children": [{{"name": "Tip", "position": [0, -1, 0]}}]}}]}}])",
        prop.component));
    // The long wait comes before the measuring, so that a prop that drifts or stops after many
    // rounds is caught.
    Wait(20);
    const Transform& tip = Named("Tip")->transform();
    Vector3 least = tip.Position();
    Vector3 most = least;
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
      Step();
      least = glm::min(least, tip.Position());
      most = glm::max(most, tip.Position());
    }
    EXPECT_THAT(least, IsNear(prop.least, 0.07f)) << prop.component;
    EXPECT_THAT(most, IsNear(prop.most, 0.07f)) << prop.component;
  }
}

TEST_F(TrackPropsTest, RandomPlacementScattersOnlyAcrossTheTrack) {
  LoadObjects(R"([{"name": "Row", "children": [
    {"RandomPlacementX": {}, "position": [9, 1, 5], "repeat": {"count": 30}}]}])");
  std::vector<float> places;
  for (const auto& placed : Named("Row")->GetComponentsInChildren<Level::RandomPlacementX>()) {
    const Vector3 position = placed->transform().Position();
    // Clamping gives back an x that is already in range, so the match fails for an x beyond 2.55
    // or for a changed y or z. The row starts at x 9, where a component that did nothing would
    // leave it.
    EXPECT_THAT(position, IsNear({Clamp(position.x, -2.55f, 2.55f), 1, 5}));
    places.push_back(position.x);
  }
  EXPECT_GT(std::ranges::max(places) - std::ranges::min(places), 3);
}

TEST_F(TrackPropsTest, AGateIsLabelledWithItsOperation) {
  for (const auto& [operation, label] :
       {std::pair("Add", "+3"), {"Subtract", "-3"}, {"Multiply", "x3"}, {"Divide", "÷3"}}) {
    LoadObjects(
        fmt::format(R"([{{"Image": {{}}, "children": [{{"name": "Label", "Text": {{}}}}], "ModifierViewer": {{
      "gradientImg": ".", "contentText": "Label", "operationType": "{}", "modification": 3}}}}])",
                    operation));
    EXPECT_EQ(Find<Text>("Label")->GetText(), label);
    EXPECT_EQ(Find<Image>()->color, kRed);
  }
}

}  // namespace
}  // namespace Piecemeal::Runner
