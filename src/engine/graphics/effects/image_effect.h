#pragma once

#include "engine/graphics/gl/render_target.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace Piecemeal {

/// A component beside a camera that reworks the camera's picture while it runs. Several work in their order.
class ImageEffect : public Component {
 public:
  /// The texture unit that holds the depth of the world meanwhile.
  static constexpr int kDepthUnit = 1;

  /// Must fill `destination`, with one of the `Blit`s.
  virtual void OnRenderImage(const Gl::RenderTarget& source, const Gl::RenderTarget& destination) = 0;

 protected:
  /// Copies the picture unchanged.
  static void Blit(const Gl::RenderTarget& source, const Gl::RenderTarget& destination);
  /// Draws it through a material whose shader includes "screen", such as "brightness_saturation_contrast",
  /// "depth" or "greyscale".
  static void Blit(const Gl::RenderTarget& source, const Gl::RenderTarget& destination,
                   const Material& material);
};

}  // namespace Piecemeal
