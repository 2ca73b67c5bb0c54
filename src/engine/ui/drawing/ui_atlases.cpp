/*
 * Packs sprites and glyphs into two textures on first use and remembers where each went.
 * SpriteArea() picks a power-of-two length and SpriteAreaOfLength() finds, makes or awaits the
 * picture, while Glyph() asks the font at once; new pictures of both kinds end in Atlas::Add(). A
 * picture that finds no room is remembered as missing until ClearIfOverflowed() empties both
 * atlases, after which areas and glyph pointers handed out before no longer hold.
 */
#include "engine/ui/drawing/ui_atlases.h"

#include <algorithm>
#include <bit>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/font.h"

namespace Piecemeal {
namespace {

constexpr float kShortestSprite = 32;
constexpr float kLongestSprite = 1024;
/// Large sprites are slow to draw, so they are stretched before they are drawn at twice the size.
constexpr float kLargeSprite = 400;
constexpr float kMostStretch = 1.8f;
/// A longer sprite would hold its frame up. It is made in the background, and a smaller one stands in.
constexpr uint32_t kLongestQuickSprite = 128;

}  // namespace

std::optional<AtlasArea> Atlas::Add(Vector2Int size, const uint8_t* pixels) {
  if (size.x > _side || size.y > _side) {
    Log::Warning("A picture of {} pixels is too large for the interface", ToText(size));
    return std::nullopt;
  }
  // A shelf takes pictures of more than half its height, so that little is wasted: one of 100
  // takes heights from 51 to 100.
  auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
    return size.y <= candidate.height && 2 * size.y > candidate.height && candidate.used + size.x <= _side;
  });
  if (shelf == _shelves.end()) {
    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (top + size.y > _side) {
      _overflowed = true;
      return std::nullopt;
    }
    shelf = _shelves.insert(shelf, {top, size.y, 0});
  }
  const Vector2Int corner(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
  if (_texture.IsEmpty()) _texture.Upload(Vector2Int(_side), _format, nullptr);
  _texture.UploadPart(corner, size, _format, pixels);

  const Vector2 first = (Vector2(corner) + 0.5f) / static_cast<float>(_side);
  const Vector2 last = (Vector2(corner + size) - 0.5f) / static_cast<float>(_side);
  // Row 0 is the top of the picture, so the bottom left corner takes the larger y.
  return AtlasArea{{first.x, last.y}, {last.x, first.y}};
}

void Atlas::Clear() {
  _shelves.clear();
  _overflowed = false;
}

std::optional<AtlasArea> UiAtlases::SpriteArea(const Sprite& sprite, float pixels) {
  // Up to 400 the size is kept, and from 720 on it is divided by 1.8: 600 gives 400 and a length
  // of 512, while 1000 gives about 555 and a length of 1024.
  const int wanted = ToInt(Clamp(std::max(std::min(pixels, kLargeSprite), pixels / kMostStretch),
                                 kShortestSprite, kLongestSprite));
  return SpriteAreaOfLength(sprite, std::bit_ceil(static_cast<uint32_t>(wanted)));
}

std::optional<AtlasArea> UiAtlases::SpriteAreaOfLength(const Sprite& sprite, uint32_t length) {
  const Key key(sprite, length);
  if (const auto known = _spriteAreas.find(key); known != _spriteAreas.end()) return known->second;
  const auto keep = [&](const Picture& picture) {
    // A failed Add() is stored too, so it is not tried again in each frame.
    return _spriteAreas[key] = sprites.Add(picture.size, picture.pixels.data());
  };
  if (length <= kLongestQuickSprite || Display::Current()->IsCapturing()) {
    return keep(sprite.Rasterise(static_cast<float>(length)));
  }

  std::future<Picture>& picture = _awaited[key];
  if (!picture.valid()) picture = sprite.RasteriseInBackground(static_cast<float>(length));
  // get() empties the future, so after a clearing the picture is ordered anew.
  if (picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return keep(picture.get());
  while (length > kLongestQuickSprite && !_spriteAreas.contains({sprite, length})) length /= 2;
  // The length is now a known one or at most 128, so this goes no deeper: 512 tries 256, then
  // settles for 128, made on the spot.
  return SpriteAreaOfLength(sprite, length);
}

const AtlasGlyph* UiAtlases::Glyph(const Font& font, char32_t character) {
  const auto [entry, isNew] = _glyphs.try_emplace({font, character});
  if (isNew) {
    const GlyphField field = font.Render(character);
    const auto area = field.distances.empty() ? std::nullopt : glyphs.Add(field.size, field.distances.data());
    const Vector2 bottomLeft(field.topLeft.x, field.topLeft.y - field.size.y);
    // Spans the middles of the outer pixels, as the area does: a field 24 pixels wide gives 23.
    if (area) entry->second = AtlasGlyph{*area, bottomLeft + 0.5f, Vector2(field.size - 1)};
  }
  return entry->second ? &*entry->second : nullptr;
}

bool UiAtlases::ClearIfOverflowed() {
  if (!sprites.HasOverflowed() && !glyphs.HasOverflowed()) return false;
  sprites.Clear();
  glyphs.Clear();
  _spriteAreas.clear();
  _glyphs.clear();
  return true;
}

}  // namespace Piecemeal
