#pragma once

#include "engine/graphics/effects/image_effect.h"

namespace Piecemeal::Zuvel {

/// Runs the picture of the camera on its object through a shader. It disables itself at its start when it
/// has no shader that the device supports.
class ShaderImageEffect : public ImageEffect {
 public:
  static void Describe(Type<ShaderImageEffect>& type);

  Ref<Shader> curShader;

  /// Its own material, made on first use and destroyed when the effect is disabled.
  Ref<Material> ScreenMat();
  void OnRenderImage(const Gl::RenderTarget& source, const Gl::RenderTarget& destination) override;

 private:
  void Start() override;
  void OnDisabled() override;
  virtual void WriteSettings(PropertyBlock& properties) const = 0;

  Ref<Material> _screenMat;
};

/// Brightness, saturation and contrast; 1 leaves each as it is.
class RenderBSC : public ShaderImageEffect {
 public:
  static void Describe(Type<RenderBSC>& type);

  float brightness = 1;
  float saturation = 1;
  float contrast = 1;

 private:
  void WriteSettings(PropertyBlock& properties) const override;
};

/// Shows distance from the camera, raised to a power.
class RenderDepth : public ShaderImageEffect {
 public:
  static void Describe(Type<RenderDepth>& type);

  float depthPower = 1;

 private:
  void WriteSettings(PropertyBlock& properties) const override;
};

/// Drains the colour, wholly at 1.
class TestRenderImage : public ShaderImageEffect {
 public:
  static void Describe(Type<TestRenderImage>& type);

  float greyScaleAmount = 1;

 private:
  void WriteSettings(PropertyBlock& properties) const override;
};

}  // namespace Piecemeal::Zuvel
