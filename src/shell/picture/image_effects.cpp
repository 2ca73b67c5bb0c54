/*
 * Draws the camera's picture through a material built from curShader. OnRenderImage has the
 * subclass write its settings into that material, then blits with it, so a changed field shows in
 * the next picture. The subclasses differ only in the shader properties they write.
 */
#include "shell/picture/image_effects.h"

#include "engine/scene/scene_object.h"

namespace Piecemeal::Zuvel {

void ShaderImageEffect::Describe(Type<ShaderImageEffect>& type) {
  type.Field("curShader", &ShaderImageEffect::curShader)
      .Operation("SetEnabled", &ShaderImageEffect::SetEnabled);
}

Ref<Material> ShaderImageEffect::ScreenMat() {
  // The shader is read only when no material exists; otherwise the same material serves picture
  // after picture.
  if (!_screenMat) _screenMat = Material::Create(curShader);
  return _screenMat;
}

void ShaderImageEffect::OnRenderImage(const Gl::RenderTarget& source, const Gl::RenderTarget& destination) {
  // Without a shader the picture is copied through unchanged, so the destination is still filled.
  if (!curShader) return Blit(source, destination);
  WriteSettings(ScreenMat()->properties);
  Blit(source, destination, *ScreenMat());
}

void ShaderImageEffect::Start() {
  // Start tests the shader once; OnRenderImage checks only that there is one.
  if (!curShader || !curShader->IsSupported()) SetEnabled(false);
}

void ShaderImageEffect::OnDisabled() { DestroyNow(_screenMat); }

void RenderBSC::Describe(Type<RenderBSC>& type) {
  type.Base<ShaderImageEffect>()
      .Field("brightness", &RenderBSC::brightness)
      .Field("saturation", &RenderBSC::saturation)
      .Field("contrast", &RenderBSC::contrast);
}

void RenderBSC::WriteSettings(PropertyBlock& properties) const {
  properties.SetFloat("_Brightness", brightness);
  properties.SetFloat("_Saturation", saturation);
  properties.SetFloat("_Contrast", contrast);
}

void RenderDepth::Describe(Type<RenderDepth>& type) {
  type.Base<ShaderImageEffect>().Field("depthPower", &RenderDepth::depthPower);
}

void RenderDepth::WriteSettings(PropertyBlock& properties) const {
  properties.SetFloat("_DepthPower", depthPower);
}

void TestRenderImage::Describe(Type<TestRenderImage>& type) {
  type.Base<ShaderImageEffect>().Field("greyScaleAmount", &TestRenderImage::greyScaleAmount);
}

void TestRenderImage::WriteSettings(PropertyBlock& properties) const {
  properties.SetFloat("_Luminosity", greyScaleAmount);
}

}  // namespace Piecemeal::Zuvel
