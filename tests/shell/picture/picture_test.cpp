/*
 * Checks camera locks, image effects and the toon setter in a running engine. The effect tests
 * that judge colour film a flat wall of known colour, capture the display and compare the middle
 * pixel with the colour the effect has to give. The lock, material and setter tests read
 * transforms, handles and property blocks instead and open no display.
 */
#include "engine/device/screen.h"
#include "engine/graphics/display.h"
#include "engine/scene/assets.h"
#include "shell/picture/camera_locks.h"
#include "shell/picture/image_effects.h"
#include "shell/picture/toon_setters.h"
#include "shell/shell_types.h"
#include "support/engine_test.h"

namespace Piecemeal::Zuvel {
namespace {

class PictureTest : public EngineTest {
 protected:
  void RegisterTypes(TypeRegistry& types) override { RegisterShellTypes(types); }

  /// Films a flat orange wall through `effects`.
  void LoadWall(std::string_view effects) {
    Screen::Current().size = {18, 32};
    // A second wall in the same test reuses the open display.
    if (!Display::Current()) Display::Open({.offscreen = true, .drawEveryFrame = false});
    // `effects` is pasted in as further members of the camera object, so it must be at least one
    // JSON member without outer braces.
    LoadObjects(fmt::format(R"([{{"Camera": {{}}, {}}}, {{"position": [0, 0, 10], "MeshRenderer": {{
      "mesh": "box", "size": [30, 30, 1], "material": {{"shader": "unlit"}}, "color": "#c86428"}}}}])",
                            effects));
  }

  /// Red, green and blue from 0 to 255.
  static Vector3 MiddlePixel() {
    const Picture picture = Display::Current()->Capture();
    // Four bytes make a pixel. At 18 × 32 the middle is row 16, column 9, so `at` is 4 * (16 * 18
    // + 9) = 1188.
    const int at = 4 * (picture.size.y / 2 * picture.size.x + picture.size.x / 2);
    return {picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]};
  }

  // The wall's "#c86428" in decimal; the two must change together.
  const Vector3 orange{200, 100, 40};
};

TEST_F(PictureTest, ALockPinsOneCoordinateOnlyWhileItIsEnabled) {
  LoadObjects(R"([{"name": "Eye", "Camera": {}, "CameraRig": {}}, {"name": "Hero", "position": [1, 2, 3]},
    {"VirtualCamera": {"follow": "Hero", "lookAt": "Hero", "damping": 0.5}, "LockCameraY": {},
     "LockCameraX": {"enabled": false}, "LockCameraZ": {"enabled": false, "m_ZPosition": -4}}])");
  const Transform& eye = Named("Eye")->transform();
  // X and z come from Hero and y from the enabled lock, which puts the eye straight above Hero,
  // looking down.
  EXPECT_THAT(eye.Position(), IsNear({1, 10, 3}));
  EXPECT_THAT(eye.Forward(), IsNear(-kUp));

  Find<LockCameraY>()->SetEnabled(false);
  Find<LockCameraX>()->SetEnabled(true);
  Find<LockCameraZ>()->SetEnabled(true);
  Step();
  // With the locks swapped, y falls back to Hero's 2, while x is held at 0 and z at the -4 from
  // the content.
  EXPECT_THAT(eye.Position(), IsNear({0, 2, -4}));
}

TEST_F(PictureTest, EachImageEffectHandsItsSettingsToItsShader) {
  LoadWall(R"("RenderBSC": {"curShader": "brightness_saturation_contrast"})");
  EXPECT_THAT(MiddlePixel(), IsNear(orange, 3));
  Find<RenderBSC>()->brightness = 0.5f;
  EXPECT_THAT(MiddlePixel(), IsNear(orange / 2.f, 3));

  LoadWall(R"("TestRenderImage": {"curShader": "greyscale"})");
  // The tolerance is a distance over three channels, so a grey may be off by about 5.7 in each.
  // Weighting by luma gives about 117 to 123 and passes; a plain average gives 113 and fails.
  EXPECT_THAT(MiddlePixel(), IsNear(Vector3(120), 10));

  LoadWall(R"("RenderDepth": {"curShader": "depth"})");
  const Vector3 plainDepth = MiddlePixel();
  Find<RenderDepth>()->depthPower = 0.3f;
  EXPECT_THAT(MiddlePixel(), testing::Not(IsNear(plainDepth, 10)));
}

TEST_F(PictureTest, AnEffectWithoutAUsableShaderDisablesItself) {
  WriteContent("shaders/broken.glsl", "not a shader");
  // Brightness 0 would turn the wall black if the effect still ran, so an orange pixel proves that
  // the picture passes through untouched.
  LoadWall(R"("RenderBSC": {"curShader": "broken", "brightness": 0}, "RenderDepth": {})");
  // The unloadable shader logs one error, while the effect that names no shader logs none.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
  EXPECT_FALSE(Find<RenderBSC>()->Enabled() || Find<RenderDepth>()->Enabled());
  EXPECT_THAT(MiddlePixel(), IsNear(orange, 3));
}

TEST_F(PictureTest, AnEffectsMaterialLastsUntilItIsDisabled) {
  LoadObjects(R"([{"Camera": {}, "TestRenderImage": {"curShader": "greyscale"}}])");
  const Ref<TestRenderImage> effect = Find<TestRenderImage>();
  const Ref<Material> material = effect->ScreenMat();
  EXPECT_EQ(effect->ScreenMat(), material);
  effect->SetEnabled(false);
  // The handle turns false once its material is destroyed; asking again while disabled makes a new
  // one.
  EXPECT_FALSE(material);
  EXPECT_TRUE(effect->ScreenMat());
}

TEST_F(PictureTest, AToonSetterKeepsTheRenderersOwnTextureAndSharedMaterial) {
  LoadObjects(R"([{"MeshRenderer": {"mesh": "box"}, "Toon_MobileOutline_MbpSetter": {}}])");
  const Ref<MeshRenderer> renderer = Find<MeshRenderer>();
  const Ref<Toon_Mobile_MbpSetter> setter = Find<Toon_Mobile_MbpSetter>();
  const Ref<Sprite> coin = Assets::Load<Sprite>("icons/coin");
  PropertyBlock own;
  own.SetTexture(kMainTexture, coin);
  renderer->SetPropertyBlock(own);

  setter->SetColor(kRed);
  EXPECT_EQ(renderer->GetPropertyBlock(0).GetColor(kMainColor), kRed);
  // Setting one colour must not write the setter's other properties into the block.
  EXPECT_FALSE(renderer->GetPropertyBlock(0).Has(kShadowColor));

  // The setter first takes its values from the shared material and then writes them all, so the
  // red from above is replaced but the coin texture stays.
  setter->GetPropertiesFromShader();
  setter->SetPropertyBlock();
  const PropertyBlock& block = renderer->GetPropertyBlock(0);
  const PropertyBlock& shared = Assets::Load<Material>("toon")->properties;
  for (const PropertyId id : {kMainColor, kHighlightColor, kShadowColor, kOutlineColor}) {
    EXPECT_EQ(block.GetColor(id), shared.GetColor(id));
  }
  EXPECT_EQ(block.GetFloat(kOutlineWidth), shared.GetFloat(kOutlineWidth));
  EXPECT_EQ(block.GetTexture(kMainTexture), coin);
  EXPECT_EQ(renderer->SharedMaterial(), Assets::Load<Material>("toon"));
}

}  // namespace
}  // namespace Piecemeal::Zuvel
