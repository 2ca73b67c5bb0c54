#include "engine/graphics/sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace Piecemeal {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// An SVG is drawn at twice its size, within these lengths of its longer side, to stay sharp on a phone.
constexpr float kShortestDrawing = 128;
constexpr float kLongestDrawing = 512;

/// Far beyond any drawing's lengths. The SVG decoder crashes on a gradient that overflows its arithmetic,
/// which a few numbers within this bound cannot do.
constexpr double kLargestNumber = 1e6;

bool IsSvg(const std::filesystem::path& file) { return file.extension() == ".svg"; }

/// Whether a number in an SVG's text lies beyond `kLargestNumber`. A colour such as "#8549e8" is no number.
bool HasHugeNumber(std::string_view text) {
  const auto isDigit = [&](size_t at) {
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
  };
  const auto continuesWord = [&](size_t at) {
    const char before = text[at - 1];
    return std::isalnum(static_cast<unsigned char>(before)) || before == '#' || before == '_' ||
           before == '.';
  };
  for (size_t at = 0; at < text.size(); ++at) {
    if (!isDigit(at) && !(text[at] == '.' && isDigit(at + 1))) continue;
    if (at > 0 && continuesWord(at)) continue;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    const std::string_view number(text.data() + at, end);
    // Out of range is also what a number too near nought is, which does no harm.
    const bool isTiny =
        number.find("e-") != std::string_view::npos || number.find("E-") != std::string_view::npos;
    if (error == std::errc::result_out_of_range ? !isTiny : std::abs(value) > kLargestNumber) return true;
    at += number.size() - 1;
  }
  return false;
}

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

/// The size in whole pixels that an SVG's opening tag gives, which is far quicker to read than to draw.
std::optional<Vector2Int> StatedSize(std::string_view text) {
  const std::string_view tag = text.substr(0, text.find('>'));
  const auto side = [&](std::string_view opening) {
    const size_t found = tag.find(opening);
    if (found == std::string::npos) return 0;
    const size_t start = found + opening.size();
    return ParseInt(tag.substr(start, tag.find('"', start) - start)).value_or(0);
  };
  const Vector2Int size(side(" width=\""), side(" height=\""));
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

void Premultiply(std::span<uint8_t> pixels) {
  for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
    for (uint8_t& channel : pixels.subspan(alpha - 3, 3))
      channel = static_cast<uint8_t>(channel * pixels[alpha] / 255);
  }
}

Picture RasteriseFile(const std::filesystem::path& file, Vector2 ownSize, float longerSide) {
  const Surface surface =
      Decode(file, glm::max(ownSize * (longerSide / std::max(ownSize.x, ownSize.y)), 1.f));
  if (!surface) return {{1, 1}, {255, 255, 255, 255}};
  const auto* start = static_cast<const uint8_t*>(surface->pixels);
  Picture picture{{surface->w, surface->h}, {start, start + ptrdiff_t{surface->pitch} * surface->h}};
  Premultiply(picture.pixels);
  return picture;
}

}  // namespace

Vector2 Sprite::Size() const { return _size; }

Picture Sprite::Rasterise(float longerSide) const { return RasteriseFile(_file, _size, longerSide); }

std::future<Picture> Sprite::RasteriseInBackground(float longerSide) const {
  return std::async(std::launch::async, RasteriseFile, _file, _size, longerSide);
}

const Gl::Texture& Sprite::GetTexture() const {
  if (!_texture.IsEmpty()) return _texture;
  const Picture picture = _preparing.valid() ? _preparing.get() : Rasterise(TextureSide());
  _texture.Upload(picture.size, Gl::PixelFormat::Rgba, picture.pixels.data(), Gl::Mipmaps::Yes);
  return _texture;
}

void Sprite::PrepareTexture() const {
  if (_texture.IsEmpty() && !_preparing.valid()) _preparing = RasteriseInBackground(TextureSide());
}

float Sprite::TextureSide() const {
  return Clamp(std::max(Size().x, Size().y) * 2, kShortestDrawing, kLongestDrawing);
}

void Sprite::LoadFile(const std::filesystem::path& file) {
  std::optional<Vector2Int> stated;
  if (IsSvg(file)) {
    std::ifstream stream(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    if (HasHugeNumber(text)) throw Error("holds a number too large to draw");
    // Drawn at its own size, a drawing of unknown size could ask for more memory than there is.
    stated = StatedSize(text);
    if (!stated) throw Error("does not give its width and height in whole pixels");
  }
  // Drawing one pixel of it shows that it can be read.
  const Surface surface = Decode(file, stated ? Vector2Int(1) : Vector2Int(0));
  if (!surface || surface->w == 0 || surface->h == 0) throw Error("is not a picture that can be read");
  _file = file;
  _size = stated.value_or(Vector2Int(surface->w, surface->h));
}

}  // namespace Piecemeal
