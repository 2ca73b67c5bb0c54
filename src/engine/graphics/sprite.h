#pragma once

#include <filesystem>
#include <future>

#include "engine/core/object.h"
#include "engine/graphics/display.h"
#include "engine/graphics/gl/gl.h"

namespace Piecemeal {

/// A picture in "sprites", an SVG or (named with its ".png") a PNG, which also serves as a material's
/// texture.
class Sprite : public Asset {
 public:
  static constexpr AssetFiles kFiles{"sprites", ".svg"};

  /// The width and height that its file gives.
  Vector2 Size() const;
  /// Premultiplied pixels: an SVG drawn with that length for its longer side, a PNG at its own size.
  Picture Rasterise(float longerSide) const;
  std::future<Picture> RasteriseInBackground(float longerSide) const;
  /// Premultiplied and mipmapped, with its top at v = 0. Only while drawing.
  const Gl::Texture& GetTexture() const;
  /// Starts drawing the texture's pixels in the background, so that the first frame to show it need not.
  void PrepareTexture() const;

 private:
  void LoadFile(const std::filesystem::path& file) override;
  /// The length of the texture's longer side.
  float TextureSide() const;

  std::filesystem::path _file;
  Vector2Int _size{1, 1};
  mutable Gl::Texture _texture;
  mutable std::future<Picture> _preparing;
};

}  // namespace Piecemeal
