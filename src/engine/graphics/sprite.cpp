#include "engine/graphics/sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/errors.h"

namespace Piecemeal {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// An SVG is drawn at twice its size, within these lengths of its longer side, to stay sharp on a phone.
constexpr float kShortestDrawing = 128;
constexpr float kLongestDrawing = 1024;

bool IsSvg(const std::filesystem::path& file) { return file.extension() == ".svg"; }

/// A `size` of 0 is the file's own.
Surface Decode(const std::filesystem::path& file, Vector2Int size) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) return {nullptr, SDL_FreeSurface};
  const Surface decoded(IsSvg(file) ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : IMG_LoadPNG_RW(stream),
                        SDL_FreeSurface);
  SDL_RWclose(stream);
  return {decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
          SDL_FreeSurface};
}

void Premultiply(std::span<uint8_t> pixels) {
  for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
    for (uint8_t& channel : pixels.subspan(alpha - 3, 3))
      channel = static_cast<uint8_t>(channel * pixels[alpha] / 255);
  }
}

}  // namespace

Vector2 Sprite::Size() const { return _size; }

Picture Sprite::Rasterise(float longerSide) const {
  const float longer = std::max(Size().x, Size().y);
  const Surface surface = Decode(_file, glm::max(Size() * (longerSide / longer), 1.f));
  if (!surface) return {{1, 1}, {255, 255, 255, 255}};
  const auto* start = static_cast<const uint8_t*>(surface->pixels);
  Picture picture{{surface->w, surface->h}, {start, start + ptrdiff_t{surface->pitch} * surface->h}};
  Premultiply(picture.pixels);
  return picture;
}

const Gl::Texture& Sprite::GetTexture() const {
  if (!_texture.IsEmpty()) return _texture;
  const Picture picture =
      Rasterise(Clamp(std::max(Size().x, Size().y) * 2, kShortestDrawing, kLongestDrawing));
  _texture.Upload(picture.size, Gl::PixelFormat::Rgba, picture.pixels.data(), Gl::Mipmaps::Yes);
  return _texture;
}

void Sprite::LoadFile(const std::filesystem::path& file) {
  const Surface surface = Decode(file, {0, 0});
  if (!surface || surface->w == 0 || surface->h == 0) throw Error("is not a picture that can be read");
  _file = file;
  _size = {surface->w, surface->h};
}

}  // namespace Piecemeal
