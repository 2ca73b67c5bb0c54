/*
 * Samples single pixels of a captured canvas in one test and counts draw calls in the others. The
 * picture test writes its sprite, loads the objects that name it and only then captures the
 * display. The batching tests hand rectangles straight to UiBatches without an engine, so the
 * order of the Open calls stands for the drawing order.
 */
#include "engine/graphics/display.h"
#include "engine/ui/drawing/ui_batches.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace Piecemeal {
namespace {

class UiDrawingTest : public EngineTest {
 protected:
  /// The colour at a point of the canvas.
  static Vector3 ColorAt(const Picture& picture, int x, int y) {
    // Points count from the middle of the picture with y upwards, like the "at" values in the
    // test's rectangles.
    return Piecemeal::ColorAt(picture, picture.size / 2 + Vector2Int(x, y));
  }
};

TEST_F(UiDrawingTest, EveryKindOfGraphicReachesTheScreenFilledAsFarAsItShouldBe) {
  Display& display = Display::Open({.offscreen = true, .drawEveryFrame = false});
  WriteContent("sprites/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
    <rect width="8" height="8" fill="#00f"/><rect width="8" height="4" fill="#0f0"/></svg>)");
  LoadObjects(R"([{"Canvas": {}, "Panel": {"color": "#000000"}, "children": [
    {"Rect": {"size": 100, "at": [0, 300]}, "Panel": {"color": "#ff0000", "radius": 8, "fillAmount": 0.25}},
    {"Rect": {"size": 100}, "Image": {"sprite": "flag", "fill": "Radial", "fillAmount": 0.5}},
    {"Rect": {"size": 200, "at": [0, -300]}, "Text": {"text": "I", "size": 200}}]}])");
  const Picture picture = display.Capture();

  // The bar reaches from -50 to 50, so a quarter of it ends at -25: -35 is red, while 0 shows the
  // black panel.
  EXPECT_THAT(ColorAt(picture, -35, 300), IsNear({1, 0, 0}));
  EXPECT_THAT(ColorAt(picture, 0, 300), IsNear(kZero));
  // Half of the radial fill covers the right side, where the flag is green above blue; the left
  // side stays black.
  EXPECT_THAT(ColorAt(picture, 25, 30), IsNear({0, 1, 0}));
  EXPECT_THAT(ColorAt(picture, 25, -30), IsNear({0, 0, 1}));
  EXPECT_THAT(ColorAt(picture, -25, 30), IsNear(kZero));
  EXPECT_THAT(ColorAt(picture, 0, -300), IsNear(kOne));
  EXPECT_THAT(ColorAt(picture, 30, -300), IsNear(kZero));
}

TEST(UiBatchesTest, GraphicsShareADrawCallUnlessThatWouldChangeWhatCoversWhat) {
  UiBatches batches;
  const auto addLabelledCard = [&](float x) {
    for (const Brush brush : {Brush::Shape, Brush::Glyph}) batches.Open(brush, {{x, 0}, {x + 10, 10}});
  };
  addLabelledCard(0), addLabelledCard(20), addLabelledCard(40);
  EXPECT_EQ(batches.All().size(), 2u);
  // This card covers 25 to 35 and overlaps the one at 20 to 30. Its shape must cover that card's
  // glyphs, so it cannot join the first batch and opens a third, and its glyphs a fourth.
  addLabelledCard(25);
  EXPECT_EQ(batches.All().size(), 4u);
}

TEST(UiBatchesTest, APileOfSmallPicturesAndTextsTakesFewDrawCalls) {
  UiBatches batches;
  for (int label = 0; label < 30; ++label) {
    for (const Brush brush : {Brush::Picture, Brush::Glyph}) batches.Open(brush, {{0, 0}, {30, 30}});
  }
  // One batch for each change of brush would make 60.
  EXPECT_LT(batches.All().size(), 8u);
}

}  // namespace
}  // namespace Piecemeal
