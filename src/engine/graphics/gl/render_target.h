#pragma once

#include "engine/graphics/gl/gl.h"

namespace Piecemeal::Gl {

/// Something to draw on: the window until it is first shaped, and then an image of its own.
class RenderTarget {
 public:
  /// A `Flat` image has no depth. Only the textures of `Flat` and `Deep` ones can be read.
  enum class Kind { Flat, Deep, Multisampled };

  static RenderTarget Window(Vector2Int size);

  /// Does nothing when it has that shape already.
  void Shape(Vector2Int size, Kind kind);
  void Bind() const;
  /// Binds it and clears its colour and depth.
  void Clear(const Color& color) const;
  /// Copies its colour, and to a `Deep` one its depth, to a target of its size that is not multisampled.
  void CopyTo(const RenderTarget& target) const;
  /// The bottom row comes first.
  std::vector<uint8_t> ReadPixels() const;

  bool IsMultisampled() const { return _kind == Kind::Multisampled; }
  Vector2Int Size() const { return _size; }
  const Texture& ColorTexture() const { return _color; }
  const Texture& DepthTexture() const { return _depth; }

 private:
  Name _framebuffer;
  Texture _color;
  Texture _depth;
  Name _colorSamples;
  Name _depthSamples;
  Vector2Int _size{0, 0};
  Kind _kind = Kind::Flat;
};

}  // namespace Piecemeal::Gl
