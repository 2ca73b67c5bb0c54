#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/ui.h"

namespace Piecemeal {

/// Which shader draws a quad. Each does as little as it can, for the sake of software renderers.
/// A batch becomes `PictureOrGlyph` when small ones of both kinds lie on each other.
enum class Brush { Flat, Shape, Picture, Glyph, PictureOrGlyph };

struct UiVertex {
  Vector4 clip{0};
  Vector2 point{0};  ///< In the shape, or in the atlas.
  Color color;
  Color outlineColor = {};
  Vector4 shape{0};  ///< Half the width, half the height, the corner radius, the outline.
  /// Shape: lip, gloss, ring. Picture: greyness. Glyph: the field's value at the edge, and its slope,
  /// which is 0 for a picture.
  Vector4 style{0};
};

/// A frame's quads, gathered into few draw calls: a graphic joins an earlier batch whenever nothing that
/// was added since overlaps it.
class UiBatches {
 public:
  struct Batch {
    Brush brush = Brush::Flat;
    std::vector<UiVertex> vertices;  ///< Four to a quad.
    std::vector<ScreenRectangle> covered;
    float area = 0;  ///< Of what it covers, in square pixels.
  };

  /// Keeps the memory for the next frame.
  void Clear() { _count = 0; }
  /// Where to put the vertices of a graphic with those bounds; good until the next call.
  std::vector<UiVertex>& Open(Brush brush, const ScreenRectangle& bounds);

  std::span<const Batch> All() const { return {_batches.data(), _count}; }

 private:
  Batch& Choose(Brush brush, const ScreenRectangle& bounds);

  std::vector<Batch> _batches;
  size_t _count = 0;
};

}  // namespace Piecemeal
