#pragma once

#include <compare>
#include <future>
#include <map>
#include <optional>

#include "engine/core/object.h"
#include "engine/graphics/display.h"
#include "engine/graphics/gl/gl.h"

namespace Piecemeal {

class Font;
class Sprite;

/// Where a picture lies in an atlas: the middles of its corner pixels, so that no neighbour bleeds in.
struct AtlasArea {
  Vector2 bottomLeft{0};
  Vector2 topRight{0};

  Vector2 At(const Vector2& share) const { return bottomLeft + (topRight - bottomLeft) * share; }
};

/// In pixels of the glyph's field, from the pen.
struct AtlasGlyph {
  AtlasArea area;
  Vector2 bottomLeft{0};
  Vector2 size{0};
};

/// A texture that is filled with pictures shelf by shelf.
class Atlas {
 public:
  Atlas(Gl::PixelFormat format, int side) : _format(format), _side(side) {}

  /// `pixels` begin with the top row. None when there is no room left.
  std::optional<AtlasArea> Add(Vector2Int size, const uint8_t* pixels);
  bool HasOverflowed() const { return _overflowed; }
  void Clear();
  void Bind(int unit) const { _texture.Bind(unit); }

 private:
  struct Shelf {
    int top, height, used;
  };

  Gl::PixelFormat _format;
  int _side;
  Gl::Texture _texture;
  std::vector<Shelf> _shelves;
  bool _overflowed = false;
};

/// The sprites and glyphs that the interface has shown, each added on first use. Only while drawing.
class UiAtlases {
 public:
  /// The sprite, drawn at about the size it shows at: `pixels` along its longer side.
  std::optional<AtlasArea> SpriteArea(const Sprite& sprite, float pixels);
  /// Null for a character that leaves no mark.
  const AtlasGlyph* Glyph(const Font& font, char32_t character);

  /// Empties both when something did not fit, and says whether it did so.
  bool ClearIfOverflowed();

  Atlas sprites{Gl::PixelFormat::Rgba, 2048};
  Atlas glyphs{Gl::PixelFormat::Red, 1024};

 private:
  struct Key {
    Key(const Object& asset, uint32_t variantOfAsset)
        : slot(asset.GetHandle().slot), generation(asset.GetHandle().generation), variant(variantOfAsset) {}
    auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm.

    uint32_t slot, generation, variant;
  };

  std::optional<AtlasArea> SpriteAreaOfLength(const Sprite& sprite, uint32_t length);

  std::map<Key, std::optional<AtlasArea>> _spriteAreas;
  std::map<Key, std::future<Picture>> _awaited;
  std::map<Key, std::optional<AtlasGlyph>> _glyphs;
};

}  // namespace Piecemeal
