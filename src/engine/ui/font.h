#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/object.h"

namespace Piecemeal {

/// A character as a field of distances to its edge: 128 on the edge, more inside. The top row comes first.
struct GlyphField {
  static constexpr int kPixelsPerEm = 64;
  static constexpr int kSpread = 16;  ///< The pixels from the edge to a value of 0, and the field's margin.

  Vector2Int size{0};
  Vector2Int topLeft{0};  ///< In pixels from the pen, y up.
  std::vector<uint8_t> distances;
};

/// A typeface. Its measures are in ems.
class Font : public Asset {
 public:
  static constexpr AssetFiles kFiles{"fonts", ".ttf"};

  /// The one that the build found.
  static Ref<Font> Default();

  Font();
  ~Font() override;

  /// How far the pen moves for `character`, with the kerning towards `next`.
  float Advance(char32_t character, char32_t next) const;
  float CapitalHeight() const;
  /// A glyph takes milliseconds to render. This starts on the usual ones in the background.
  void RenderAhead() const;
  /// Empty for a character that leaves no mark.
  GlyphField Render(char32_t character) const;

 private:
  struct Face;
  struct Stock;

  void LoadFile(const std::filesystem::path& file) override;
  Face& GetFace() const;

  mutable std::unique_ptr<Face> _face;
  mutable std::unique_ptr<Stock> _stock;
};

}  // namespace Piecemeal
