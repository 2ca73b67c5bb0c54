/*
 * Renders small scenes offscreen and compares single pixels, or whole pictures, with what geometry
 * and colour arithmetic predict. Show sets the screen size, opens the display if there is none and
 * loads a scene with a camera and black surroundings; Seen then projects a world point through
 * that camera and reads its pixel from a new capture. A scene must therefore be loaded before
 * anything is looked at, and changes made between two calls of Seen show in the second.
 */
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/display.h"
#include "engine/graphics/effects/image_effect.h"
#include "engine/graphics/effects/video_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "support/engine_test.h"
#include "support/pictures.h"

namespace Piecemeal {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DrainColor : public ImageEffect {
  void OnRenderImage(const Gl::RenderTarget& source, const Gl::RenderTarget& destination) override {
    const Ref<Material> material = Material::Create(Assets::Load<Shader>("greyscale"));
    // Half strength mixes each colour evenly with its own grey, so applying the effect twice
    // differs from applying it once.
    material->properties.SetFloat("_Luminosity", 0.5f);
    Blit(source, destination, *material);
  }
};

class DrawingTest : public EngineTest {
 protected:
  static inline const Vector3 kBackdrop{0, 0, 0};

  void RegisterTypes(TypeRegistry& types) override { types.Add<DrainColor>(); }

  /// Looks at the origin from the front and above, against black.
  void Show(std::string_view objects) {
    Screen::Current().size = {180, 320};
    // Show may run several times in one test, so an open display is kept and only the scene is
    // replaced.
    if (!Display::Current()) Display::Open({.offscreen = true, .drawEveryFrame = false});
    // The text goes through fmt, which is why literal braces are doubled. The camera's pitch of 45
    // degrees from (0, 8, -8) puts the origin in the middle of the picture, about 11.3 away. The
    // shadow colour is pure blue, so a shadow on a white surface can be told from mere darkness.
    LoadObjects(
        fmt::format(R"([{{"name": "Eye", "position": [0, 8, -8], "rotation": [45, 0, 0], "Camera": {{}},
      "Environment": {{"sky": "#000000", "horizon": "#000000", "sun": [1, 1, 0], "shadow": "#0000ff"}}}}, {}])",
                    objects));
  }

  /// A solid turned as given, unshaded, in red and with a green outline where it has one.
  void ShowOutlined(std::string_view rotation, std::string_view renderer) {
    Show(fmt::format(
        R"({{"rotation": {}, "MeshRenderer": {{{}, "shadows": "Off", "material": {{"shader": "unlit",
      "properties": {{"_Color": "#ff0000", "_OutlineColor": "#00ff00"}}}}}}}})",
        rotation, renderer));
  }

  // Gives the colour of whatever is nearest to the camera on the line through the point, which
  // need not be the thing that lies at the point itself.
  static Vector3 Seen(const Vector3& point) {
    return ColorAt(Display::Current()->Capture(), Vector2(Camera::Main()->WorldToScreen(point)));
  }
};

TEST_F(DrawingTest, PartsShowWhereTheCameraSaysAndOnlyThoseWithoutAColourFollowTheBlock) {
  Show(
      R"({"name": "Toy", "MeshRenderer": {"material": "unlit", "color": "#ff0000", "mesh": "sphere", "parts": [
    {"mesh": "wedge", "size": 2, "position": [2, 0, 3], "color": "#00ff00", "mirror": true}]}})");
  EXPECT_THAT(Seen(kZero), IsNear({1, 0, 0}));

  PropertyBlock block;
  block.SetColor("_BaseColor", {0, 0, 1});
  Find<MeshRenderer>()->SetPropertyBlock(block);
  // The block replaces the renderer's own red, but the part has a colour of its own and stays
  // green. Mirroring repeats the wedge at x = -2, hence the check on both sides.
  EXPECT_THAT(Seen(kZero), IsNear({0, 0, 1}));
  EXPECT_THAT(Seen({2.5f, -0.5f, 3}), IsNear({0, 1, 0}));
  EXPECT_THAT(Seen({-2.5f, -0.5f, 3}), IsNear({0, 1, 0}));

  // The parts move along with the toy, and the sphere no longer covers the origin.
  Named("Toy")->transform().SetPosition({0, 0, -3});
  EXPECT_THAT(Seen(kZero), Not(IsNear({0, 0, 1})));
  Find<MeshRenderer>()->SetEnabled(false);
  EXPECT_THAT(Seen({0, 0, -3}), IsNear(kBackdrop));
}

TEST_F(DrawingTest, ABallIsWholeAndOutlinedHoweverItIsTurned) {
  // Turns of -45 and 135 degrees about x point the ball's own y axis straight at the camera and
  // straight away from it.
  for (const char* rotation : {"[0, 0, 0]", "[-45, 0, 0]", "[135, 0, 0]", "[20, 110, 70]"}) {
    ShowOutlined(rotation, R"("mesh": "sphere", "size": 4, "outline": 20)");
    // Sideways and along the camera's up, the points lie in the plane through the centre that
    // faces the camera, so distances there compare directly with the ball's radius of 2: 1.8 is
    // inside and 2.25 falls in the outline.
    const Vector3 up = Camera::Main()->transform().Rotation() * kUp;
    for (const Vector3& way : {kRight, -kRight, up}) {
      EXPECT_THAT(Seen(way * 1.8f), IsNear({1, 0, 0})) << rotation;
      EXPECT_THAT(Seen(way * 2.25f), IsNear({0, 1, 0})) << rotation;
    }
  }
}

TEST_F(DrawingTest, OnlyTheCapOfABallThatAWallCutsShowsInFrontOfIt) {
  Show(R"({"MeshRenderer": {"mesh": "sphere", "size": 2, "material": "unlit", "color": "#ff0000"}},
    {"position": [0, 0, -0.5], "MeshRenderer": {"mesh": "box", "size": [6, 6, 0.2], "material": "unlit",
      "color": "#0000ff"}})");
  // The wall's front face is at z = -0.6, where the ball of radius 1 has a cross-section of radius
  // 0.8. The line of sight to the origin meets that face 0.6 from the middle, inside the cap. The
  // one to x = 0.9 meets it about 1.03 from the middle and so ends on the wall, although the point
  // itself is inside the ball.
  EXPECT_THAT(Seen(kZero), IsNear({1, 0, 0}));
  EXPECT_THAT(Seen({0.9f, 0, 0}), IsNear({0, 0, 1}));
}

TEST_F(DrawingTest, APictureOfTheScreenIsOpaqueAlongTheSmoothedEdgesOfBallsAndBoxes) {
  Show(R"({"position": [-1.5, 0, 0], "MeshRenderer": {"mesh": "sphere", "size": 2, "outline": 10}},
    {"position": [1.5, 0, 0], "MeshRenderer": {"mesh": "rounded", "size": 2, "bevel": 0.15, "outline": 10}})");
  const Picture picture = Display::Current()->Capture();
  size_t seeThrough = 0;
  // Pixels are four bytes with alpha last. Each comparison adds 0 or 1, so the sum counts the
  // pixels that are not fully opaque, as a smoothed edge would be if its blending also lowered the
  // stored alpha.
  for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) seeThrough += picture.pixels[alpha] < 255;
  EXPECT_EQ(seeThrough, 0);
}

TEST_F(DrawingTest, ABevelledBoxIsWholeHoweverItIsTurnedAndOutlinedAlongItsEdges) {
  const auto show = [&](std::string_view rotation) {
    ShowOutlined(rotation, R"("mesh": "rounded", "size": 2, "bevel": 0.15, "outline": 10)");
  };
  for (const char* rotation : {"[0, 0, 0]", "[0, 45, 0]", "[-45, 0, 0]", "[20, 110, 70]"}) {
    show(rotation);
    const Vector3 up = Camera::Main()->transform().Rotation() * kUp;
    EXPECT_THAT(Seen(kZero), IsNear({1, 0, 0})) << rotation;
    for (const Vector3& way : {kRight, -kRight, up, -up}) {
      // A box of size 2 contains a ball of radius 1 even with its edges rounded, so 0.9 is inside
      // at every turn. Its sharp corners would be √3, about 1.73, from the centre, so 2.2 is clear
      // of box and outline.
      EXPECT_THAT(Seen(way * 0.9f), IsNear({1, 0, 0})) << rotation;
      EXPECT_THAT(Seen(way * 2.2f), IsNear(kBackdrop)) << rotation;
    }
  }
  // Turned an eighth, the box shows an upright edge at each side, where the bevel cuts it back.
  show("[0, 45, 0]");
  // A sharp edge would stand √2, about 1.41, from the centre. Rounded with a radius of 0.15 it
  // reaches only 0.85 × √2 + 0.15, about 1.35. The point at 1.37 is thus outline, and would be red
  // if the bevel were lost.
  EXPECT_THAT(Seen({1.25f, 0, 0}), IsNear({1, 0, 0}));
  EXPECT_THAT(Seen({1.37f, 0, 0}), IsNear({0, 1, 0}));
  EXPECT_THAT(Seen({1.75f, 0, 0}), IsNear(kBackdrop));
}

TEST_F(DrawingTest, ASmallCylinderIsWholeHoweverItIsTurnedAndOutlinedAllRound) {
  for (const char* rotation : {"[0, 0, 0]", "[-45, 0, 0]", "[90, 0, 0]", "[20, 110, 70]"}) {
    // Small enough to be drawn with sharp rims.
    ShowOutlined(rotation, R"("mesh": "cylinder", "size": 1, "outline": 10)");
    const Quaternion turn = Named("Eye")->transform().Rotation();
    EXPECT_THAT(Seen(kZero), IsNear({1, 0, 0})) << rotation;
    EXPECT_THAT(Seen(turn * Vector3(1.1f, 0, 0)), IsNear(kBackdrop)) << rotation;
  }
  // Seen from above along its axis, it is a disc, with its outline as a ring round it.
  ShowOutlined("[-45, 0, 0]", R"("mesh": "cylinder", "size": 1, "outline": 10)");
  const Quaternion turn = Named("Eye")->transform().Rotation();
  // The camera's rotation lays these directions in the plane that faces it. The angles, in
  // radians, go about 69 degrees round the rim, so a rim that dips between its corners would show.
  // With a radius of 0.5, 0.44 is on the disc and 0.62 on the ring.
  for (const float angle : {0.f, 0.4f, 0.8f, 1.2f}) {
    const Vector3 way = turn * Vector3(std::cos(angle), std::sin(angle), 0);
    EXPECT_THAT(Seen(way * 0.44f), IsNear({1, 0, 0})) << angle;
    EXPECT_THAT(Seen(way * 0.62f), IsNear({0, 1, 0})) << angle;
    EXPECT_THAT(Seen(way * 0.9f), IsNear(kBackdrop)) << angle;
  }
}

TEST_F(DrawingTest, ABevelledBoxThatAWallCutsShowsOnlyInFrontOfIt) {
  Show(
      R"({"MeshRenderer": {"mesh": "rounded", "size": 2, "bevel": 0.2, "material": "unlit", "color": "#ff0000"}},
    {"position": [0, 0, -0.5], "MeshRenderer": {"mesh": "box", "size": [6, 6, 0.2], "material": "unlit",
      "color": "#0000ff"}})");
  EXPECT_THAT(Seen({0, 0, -1}), IsNear({1, 0, 0}));
  // This point is on the top edge where the bevel begins, still in front of the wall's face at z =
  // -0.6.
  EXPECT_THAT(Seen({0, 1, -0.8f}), IsNear({1, 0, 0}));
  // Here the line of sight passes z = -0.6 at a height of about 1.9, above the box but below the
  // wall's top at 3, so the wall hides the back of the box.
  EXPECT_THAT(Seen({0, 1, 0.5f}), IsNear({0, 0, 1}));
}

TEST_F(DrawingTest, AShadowFallsAwayFromTheSunOnGroundThatLiesBelowItsCaster) {
  // Sharp, and with bevels that the shader finds in each pixel.
  for (const char* ground : {R"("mesh": "box")", R"("mesh": "rounded", "bevel": 0.2)"}) {
    Show(fmt::format(
        R"({{"position": [6, 0, 6], "MeshRenderer": {{"material": "unlit", {}, "size": [30, 1, 30],
        "center": [0, -0.5, 0]}}}},
      {{"name": "Ball", "position": [0, 2, 0], "MeshRenderer": {{"mesh": "sphere", "size": 1.5}}}})",
        ground));
    // The ground's top is at y = 0 and the light slants down at 45 degrees from the side of
    // positive x. A ball 2 above the ground throws its shadow round x = -2, reaching from about
    // -3.06 to -0.94, which takes in -1.4 but not 1.4.
    EXPECT_THAT(Seen({-1.4f, 0, 0}), IsNear({0, 0, 1}, 0.05f)) << ground;
    EXPECT_THAT(Seen({1.4f, 0, 0}), IsNear(kOne)) << ground;

    // Below the ground, the ball lies on the same slanting line of light as x = 1.4. A shadow test
    // that ignored which of the two comes first would darken that point.
    Named("Ball")->transform().SetPosition({0, -2, 0});
    EXPECT_THAT(Seen({1.4f, 0, 0}), IsNear(kOne)) << ground;
  }
}

TEST_F(DrawingTest, AThinTurnedCasterCastsAFaintShadow) {
  Show(R"({"MeshRenderer": {"material": "unlit", "mesh": "box", "size": [20, 1, 20], "center": [0, -0.5, 0]}},
    {"position": [0, 1, 0], "rotation": [0, 45, 0], "MeshRenderer": {"mesh": "sphere", "size": [3, 0.12, 0.12]}})");
  const Vector3 seen = Seen({-0.7f, 0, 0});
  // Red is 0 in full shadow and 1 in full light, so both bounds together demand something between.
  // The shadow's middle crosses this row at x = -1, and the point looked at is 0.3 beside it.
  EXPECT_GT(seen.r, 0.2f);
  EXPECT_LT(seen.r, 0.9f);
}

TEST_F(DrawingTest, ACasterLongerThanTheShadowMapShadesTheGroundUnderItHoweverItIsTurned) {
  for (const char* rotation : {"[0, 0, 0]", "[0, 30, 0]", "[0, 90, 0]"}) {
    Show(fmt::format(
        R"({{"MeshRenderer": {{"material": "unlit", "mesh": "box", "size": [20, 1, 20], "center": [0, -0.5, 0]}}}},
      {{"position": [0, 2, 0], "rotation": {}, "MeshRenderer": {{"mesh": "sphere", "size": [80, 1, 1]}}}})",
        rotation));
    // The middle of the shadow passes through x = -2 at every turn. The point is chosen to be
    // inside the band whether it runs along x, aslant or along z; in the last case the band ends
    // near x = -1.29.
    EXPECT_THAT(Seen({-1.4f, 0, -0.2f}), IsNear({0, 0, 1}, 0.05f)) << rotation;
    EXPECT_THAT(Seen({1.5f, 0, -3}), IsNear(kOne)) << rotation;
  }
}

TEST_F(DrawingTest, LikeMeshesAndMaterialsShareADrawCallAndLookAsTheyDoAlone) {
  Show(
      R"({"name": "Outlined", "position": [-2, 0, 0], "MeshRenderer": {"mesh": "rounded", "bevel": 0, "shadows": "Off"}},
    {"name": "Plain", "position": [2, 0, 0], "MeshRenderer": {"mesh": "box", "material": "soft", "shadows": "Off"}})");
  const Picture together = Display::Current()->Capture();
  // A bevel of 0 makes the rounded mesh a sharp box, and the two materials differ, yet both
  // objects must fit in one call.
  EXPECT_EQ(Display::Current()->DrawCalls(), 1);

  Named("Outlined")->SetActive(false);
  const Picture alone = Display::Current()->Capture();
  const auto rightHalf = [](const Picture& picture, int row) {
    // The object that gets hidden stands at x = -2, so only the left half may change. A row of 180
    // pixels takes 720 bytes, and the right half is its last 360.
    const size_t rowBytes = picture.pixels.size() / static_cast<size_t>(picture.size.y);
    return std::span(picture.pixels)
        .subspan(static_cast<size_t>(row) * rowBytes + rowBytes / 2, rowBytes / 2);
  };
  // The comparison is byte for byte: sharing a call must not alter the remaining box even by
  // rounding.
  for (int row = 0; row < alone.size.y; ++row) {
    ASSERT_TRUE(std::ranges::equal(rightHalf(together, row), rightHalf(alone, row))) << "row " << row;
  }
}

TEST_F(DrawingTest, ColoursShareADrawCallAndWhatIsOutOfViewTakesNone) {
  Show(R"({"repeat": {"grid": [4, 1, 4], "step": 0.5}, "MeshRenderer": {"mesh": "box", "shadows": "Off"}},
    {"position": [0, 0, -40], "MeshRenderer": {"mesh": "cone"}})");
  float red = 0;
  // The 16 boxes and the cone get reds from 0.05 to 0.85, no two alike. The cone is at z = -40,
  // behind the camera at z = -8, and must not add a call.
  for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>())
    renderer->SetColor({red += 0.05f, 0, 0});
  const Picture picture = Display::Current()->Capture();
  EXPECT_EQ(Display::Current()->DrawCalls(), 1);
  // Drawing an unchanged scene again must give the same bytes.
  EXPECT_TRUE(Display::Current()->Capture().pixels == picture.pixels);
}

TEST_F(DrawingTest, ASpriteIsUprightAndLetsTheWorldShowThroughItsClearParts) {
  WriteContent("sprites/corner.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
    <rect width="4" height="4" fill="#0f0"/></svg>)");
  Show(R"({"SpriteRenderer": {"sprite": "corner", "size": 4}})");
  // The square fills the upper left quarter of the drawing, whose y axis runs downwards. At size 4
  // that quarter is centred on (-1, 1); a sprite turned upside down would show it at (-1, -1).
  EXPECT_THAT(Seen({-1, 1, 0}), IsNear({0, 1, 0}));
  EXPECT_THAT(Seen({1, -1, 0}), IsNear(kBackdrop));
}

TEST_F(DrawingTest, AScreenshotIsAPngThatLoadsAsASpriteAndABadPictureIsRefused) {
  WriteContent("sprites/bad.png", "nonsense");
  Show(R"({"MeshRenderer": {"mesh": "box"}})");
  Display::Current()->SaveScreenshot(contentFolder / "sprites/shot.png");
  EXPECT_EQ(Assets::Load<Sprite>("shot.png")->Size(), Vector2(180, 320));
  EXPECT_THROW(Assets::Load<Sprite>("bad.png"), ContentError);
  WriteContent("sprites/unsized.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="1e6">
    <rect width="4" height="4" fill="#0f0"/></svg>)");
  EXPECT_THROW(Assets::Load<Sprite>("unsized.svg"), ContentError);
  // Nothing has made the folder "none", so the file cannot be written, and that must not pass in
  // silence.
  EXPECT_THROW(Display::Current()->SaveScreenshot(contentFolder / "none/shot.png"), Error);
}

TEST_F(DrawingTest, AnSvgWithANumberTooLargeToDrawIsRefusedThoughAColourMayLookLikeOne) {
  const auto drawing = [](std::string_view gradient) {
    // The raw strings here and in the last case below need a delimiter, because the text itself
    // contains a bracket followed by a quote. Both stop colours hold an "e" between digits: read
    // as numbers, 8549e8 would be harmless but 1e40 is beyond the range of float, so a search for
    // large numbers must pass over colours.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><defs>
      <linearGradient id="g" gradientUnits="userSpaceOnUse" {}><stop offset="0" stop-color="#8549e8"/>
      <stop offset="1" stop-color="#1e40af"/></linearGradient></defs><rect width="8" height="8" fill="url(#g)"/></svg>)svg",
                       gradient);
  };
  // The number .5e-400 is too small rather than too large and simply becomes 0. In the last case
  // each factor of 1e30 fits into a float, but their product of 1e60 does not, so checking the
  // numbers one by one would miss it.
  const std::vector<std::pair<std::string_view, bool>> cases{
      {R"(x1="0" x2="8")", false},
      {R"(x1="0" x2=".5e-400")", false},
      {R"(x1="0" x2="1e+300")", true},
      {R"(x1="-1e39" x2="8")", true},
      {R"x(x2="8" gradientTransform="scale(1e30) scale(1e30)")x", true}};
  for (size_t index = 0; index < cases.size(); ++index) {
    const auto& [gradient, refused] = cases[index];
    const std::string name = fmt::format("g{}.svg", index);
    WriteContent("sprites/" + name, drawing(gradient));
    if (refused) {
      EXPECT_THROW(Assets::Load<Sprite>(name), ContentError) << gradient;
    } else {
      EXPECT_EQ(Assets::Load<Sprite>(name)->Size(), Vector2(8)) << gradient;
    }
  }
}

TEST_F(DrawingTest, ImageEffectsWorkOneAfterAnotherWhileEnabled) {
  Show(R"({"MeshRenderer": {"material": "unlit", "mesh": "box", "color": "#ff0000"}})");
  const Ref<DrainColor> first = Named("Eye")->AddComponent<DrainColor>();
  Named("Eye")->AddComponent<DrainColor>();
  // The grey of pure red is about 0.3, and half strength gives (0.65, 0.15, 0.15). That colour has
  // the same grey, so the second effect halves the distance again: (0.65 + 0.3) / 2 is about 0.474
  // and (0.15 + 0.3) / 2 about 0.224.
  EXPECT_THAT(Seen(kZero), IsNear({0.474f, 0.224f, 0.224f}, 0.01f));
  first->SetEnabled(false);
  EXPECT_THAT(Seen(kZero), IsNear({0.65f, 0.15f, 0.15f}, 0.01f));
}

TEST_F(DrawingTest, EveryShaderCompilesAndABrokenOneIsReportedOnce) {
  WriteContent("shaders/broken.glsl", "nonsense");
  Show(R"({"MeshRenderer": {"mesh": "box", "material": {"shader": "broken"}}})");
  for (const char* name : {"toon", "distant", "unlit", "land", "pattern", "water", "lines", "copy", "depth",
                           "brightness_saturation_contrast"}) {
    // The definitions select branches of the shader source, so one variant may compile where
    // another fails. Each shader is tried with each of them, also those that the scenes above do
    // not draw.
    for (const char* variant :
         {"#define TEXTURED\n#define SHADOWED\n", "#define FACING\n#define BALL\n#define TEXTURED\n",
          "#define FACING\n#define BOX\n#define TEXTURED\n#define SHADOWED\n",
          "#define FACING\n#define CYLINDER\n#define TEXTURED\n#define SHADOWED\n"}) {
      EXPECT_TRUE(Assets::Load<Shader>(name)->Use(variant)) << name << " " << variant;
    }
  }
  EXPECT_THAT(Seen(kZero), IsNear(kBackdrop));
  EXPECT_FALSE(Assets::Load<Shader>("broken")->IsSupported());
  // Drawing and IsSupported both had to deal with the broken shader, yet just one error may be
  // logged.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("shaders/broken.glsl")));
}

TEST_F(DrawingTest, AVideoCoversTheWholeScreenWhateverItsShape) {
  Show(R"({"VideoPlayer": {"video": "splash"}})");
  // The screen changes from upright to wide after the player has been loaded, so the fit cannot
  // rest on the shape found at loading.
  Screen::Current().size = {320, 100};
  Find<VideoPlayer>()->Play();
  Wait(1);
  const Picture picture = Display::Current()->Capture();
  // The surroundings are black, so a corner left uncovered would have no blue.
  for (const Vector2& corner : {Vector2(0, 0), Vector2(319, 99)}) EXPECT_GT(ColorAt(picture, corner).b, 0.5f);
}

}  // namespace
}  // namespace Piecemeal
