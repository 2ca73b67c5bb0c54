/*
 * Turns one graphic into quads of four vertices, appended to the batch that Begin() picked last.
 * Paint() tells text, panels and images apart and hands each to a Painter with its own copy of the
 * appearance. Panels are drawn as shapes from numbers in the vertices, while images and glyphs
 * take areas from the atlases. Begin() must have succeeded before Add() is called, and its batch
 * is good until the next Begin().
 */
#include "engine/ui/drawing/ui_painter.h"

#include <array>

#include "engine/device/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/drawing/ui_atlases.h"
#include "engine/ui/image.h"
#include "engine/ui/system/projection.h"
#include "engine/ui/system/ui_system.h"
#include "engine/ui/text.h"

namespace Piecemeal {
namespace {

/// The corners in turn, in the graphic's own units.
using Quad = std::array<Vector2, 4>;

constexpr float kShadowAlpha = 0.3f;
/// Room around a shape for its soft edge.
constexpr float kFringe = 1;
/// In square units: from here on, a panel's plain middle is worth drawing apart with the cheapest shader.
constexpr float kLargeArea = 20'000;

Quad Box(const Vector2& min, const Vector2& max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

// Squeezes brightness as well as removing the hue: black becomes 0.25 and white 0.88, both with a
// slightly raised blue.
Color Greyed(const Color& color) {
  const float grey = 0.25f + 0.2f * color.r + 0.35f * color.g + 0.08f * color.b;
  return {grey, grey, grey * 1.08f, color.a};
}

/// In ems. Letters are chunkier than the font's own, but a division sign whose dots met its bar would read as
/// a plus.
float ExtraWeight(char32_t character) { return character == U'÷' ? -0.01f : 0.016f; }

/// Calls `add` with the quads that cover the filled part of a rectangle around the origin.
template <class Add>
void ForFilledQuads(Fill fill, float amount, const Vector2& half, Add add) {
  if (amount >= 1) return add(Box(-half, half));
  if (fill == Fill::Horizontal) return add(Box(-half, half * Vector2(2 * amount - 1, 1)));
  if (fill == Fill::Vertical) return add(Box(-half, half * Vector2(1, 2 * amount - 1)));

  // A point on the rectangle's border, in turns clockwise from the top middle. Dividing by the
  // longer component lands on the unit square: 0.125 turns give (1, 1), the top right corner.
  const auto onBorder = [&](float turns) {
    const Vector2 way(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
    return half * way / std::max(std::abs(way.x), std::abs(way.y));
  };
  // A quarter turn holds one corner, at its middle, so one quad from the origin covers it. An
  // amount of 0.3 makes two quads, the second with its last two points together at 0.3.
  for (int quarter = 0; quarter < CeilToInt(4 * amount); ++quarter) {
    const float from = static_cast<float>(quarter) / 4;
    add({Vector2(0), onBorder(from), onBorder(std::min(from + 0.125f, amount)),
         onBorder(std::min(from + 0.25f, amount))});
  }
}

class Painter {
 public:
  Painter(const Appearance& look, UiAtlases& atlases, UiBatches& batches)
      : _look(look), _atlases(atlases), _batches(batches) {}

  void PaintPanel(const Panel& panel);
  void PaintImage(const Image& image);
  void PaintText(const Text& text);

 private:
  /// Picks the batch for the quads that follow; false when a graphic of that size is out of view.
  bool Begin(Brush brush, const Vector2& size);
  /// `complete` fills in what differs from corner to corner.
  template <class Complete>
  void Add(const Quad& quad, UiVertex vertex, Complete complete);

  void AddShadow(const Panel& panel, const Vector4& shape);
  void AddGlyphs(const Text& text, const Color& color, float grown, float dropped);
  Color Face(const Color& color) const { return (_look.greyed ? Greyed(color) : color) * _look.tint; }

  // A copy, because PaintPanel() moves and shrinks it.
  Appearance _look;
  UiAtlases& _atlases;
  UiBatches& _batches;
  std::vector<UiVertex>* _vertices = nullptr;
};

bool Painter::Begin(Brush brush, const Vector2& size) {
  const std::optional<ScreenRectangle> bounds = Project(_look.toClip, size);
  if (bounds) _vertices = &_batches.Open(brush, *bounds);
  return bounds.has_value();
}

template <class Complete>
void Painter::Add(const Quad& quad, UiVertex vertex, Complete complete) {
  for (const Vector2& corner : quad) {
    vertex.clip = _look.toClip * Vector4(corner, 0, 1);
    vertex.point = corner;
    complete(vertex);
    _vertices->push_back(vertex);
  }
}

void Painter::PaintPanel(const Panel& panel) {
  // A bar grows as a shape, so that its leading end stays round.
  const bool radial = panel.fill == Fill::Radial;
  if (!radial) {
    Vector2 missing(0);
    const int axis = panel.fill == Fill::Horizontal ? 0 : 1;
    // Even a nearly empty bar keeps its round ends: at 200 by 40 with radius 20, an amount of 0.5
    // takes 80 off the 160 that can go, and moving by half of that holds the left end in place.
    const float shortest = std::min({2 * panel.radius, _look.size.x, _look.size.y});
    missing[axis] = (_look.size[axis] - shortest) * (1 - panel.FillAmount());
    _look.Move(-missing / 2.f);
    _look.size -= missing;
  }
  const Vector2 half = _look.size / 2.f;
  const float radius = std::min({panel.radius, half.x, half.y});
  const UiVertex common{.color = {},
                        .outlineColor = panel.outlineColor * _look.tint,
                        .shape = {half, radius, panel.outline},
                        .style = {panel.lip, panel.gloss, panel.ring, 0}};
  const Color top = Face(panel.color);
  const Color bottom = Face(panel.bottomColor.value_or(panel.color));
  const auto shade = [&](UiVertex& vertex) {
    vertex.color = Lerp(bottom, top, 0.5f + vertex.point.y / _look.size.y);
  };
  const auto add = [&](const Quad& quad) { Add(quad, common, shade); };

  // The middle must be free of corners, outline and lip. At 400 by 300 with radius 20 and a thin
  // outline it is 358 by 258, well over kLargeArea.
  const float border = std::max(radius, panel.outline + panel.lip);
  const bool plain = panel.gloss == 0 && panel.ring == 0 && !radial;
  const Vector2 middle = border > 0 ? glm::max(half - border - kFringe, 0.f) : half;
  const bool split = plain && 4 * middle.x * middle.y > kLargeArea;
  // A large plain panel with square corners and no outline, lip or shadow needs no shape quads at
  // all.
  if (!split || border > 0 || panel.shadow > 0) {
    if (!Begin(Brush::Shape, _look.size + 2 * (panel.shadow + kFringe))) return;
    if (panel.shadow > 0) AddShadow(panel, {half, radius, 0});
  }
  // Straight bars were shortened above, so they are drawn whole here.
  if (!split) return ForFilledQuads(panel.fill, radial ? panel.FillAmount() : 1, half + kFringe, add);

  const Quad outer = Box(-half - kFringe, half + kFringe);
  const Quad inner = Box(-middle, middle);
  // Four trapezoids frame the middle. They must be added before the Begin() below, which turns
  // _vertices to another batch.
  for (size_t i = 0; i < 4 && border > 0; ++i)
    add({outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]});
  if (Begin(Brush::Flat, 2.f * middle)) add(inner);
}

void Painter::AddShadow(const Panel& panel, const Vector4& shape) {
  // Only the strip that can show below the panel.
  const Vector2 half = Vector2(shape) + kFringe;
  const Vector2 drop(0, panel.shadow);
  const Color color = panel.outlineColor.WithAlpha(kShadowAlpha * _look.tint.a);
  // The quad lies lower by the shadow, while its points are moved back up, so the shader sees the
  // panel's own shape there. With a half height of 50, radius 10 and shadow 6, it runs from -57 to
  // -41.
  Add(Box(-half - drop, {half.x, shape.z - half.y}), {.color = color, .outlineColor = color, .shape = shape},
      [&](UiVertex& vertex) { vertex.point += drop; });
}

void Painter::PaintImage(const Image& image) {
  const Vector2 natural = image.sprite->Size();
  const Vector2 stretch = _look.size / natural;
  // The smaller stretch wins: a 100 by 50 sprite in 200 by 200 is drawn at 200 by 100.
  const Vector2 size = image.keepAspect ? natural * std::min(stretch.x, stretch.y) : _look.size;
  if (!Begin(Brush::Picture, size)) return;

  const Vector2 halfScreen = Vector2(Screen::Current().size) / 2.f;
  const auto pixelsAlong = [&](int axis) {
    // Pixels to a unit along that axis, from the matrix column, times the length; dividing by w
    // measures it at the graphic's centre when seen in perspective.
    return glm::length(Vector2(_look.toClip[axis]) * halfScreen) * size[axis] / _look.toClip[3].w;
  };
  const std::optional<AtlasArea> area =
      _atlases.SpriteArea(*image.sprite, std::max(pixelsAlong(0), pixelsAlong(1)));
  if (!area) return;
  const UiVertex common{.color = image.color * _look.tint, .style = {_look.greyed ? 1 : 0, 0, 0, 0}};
  ForFilledQuads(image.fill, image.FillAmount(), size / 2.f, [&](const Quad& quad) {
    Add(quad, common, [&](UiVertex& vertex) { vertex.point = area->At(vertex.point / size + 0.5f); });
  });
}

void Painter::PaintText(const Text& text) {
  const Typesetting& typesetting = text.Typeset(_look.size);
  if (!(typesetting.size > 0) || !Begin(Brush::Glyph, _look.size + 2 * text.shadow * typesetting.size))
    return;
  const Color face = text.color * _look.tint;
  // The layers behind fade faster, or they would show through the letters.
  const Color behind = text.outlineColor.WithAlpha(text.outlineColor.a * face.a * face.a);
  // Later quads cover earlier ones, so the shadow comes first and the letters last.
  if (text.shadow > 0) AddGlyphs(text, behind, text.outline, text.shadow);
  if (text.outline > 0) AddGlyphs(text, behind, text.outline, 0);
  AddGlyphs(text, face, 0, 0);
}

void Painter::AddGlyphs(const Text& text, const Color& color, float grown, float dropped) {
  constexpr float kSoftEdge = 3;  // Pixels of the field.
  // The field is 0.5 at the edge and loses this much for each pixel outwards, so a reach of half
  // kSpread lowers the edge value to 0.25.
  constexpr float kSlope = 0.5f / GlyphField::kSpread;
  const Typesetting& typesetting = text.Typeset(_look.size);
  const float unitsPerPixel = typesetting.size / GlyphField::kPixelsPerEm;
  const Font& font = *text.GetFont();

  for (const auto& [character, pen] :
       std::span(typesetting.glyphs).first(static_cast<size_t>(text.RevealedCount()))) {
    const AtlasGlyph* glyph = character > ' ' ? _atlases.Glyph(font, character) : nullptr;
    if (!glyph) continue;
    const float reach = (grown + ExtraWeight(character)) * GlyphField::kPixelsPerEm;
    // Cuts off the margin of the field that stays empty at this reach, so fewer pixels are drawn;
    // a wide outline leaves nothing to cut.
    const float unused = std::max(GlyphField::kSpread - reach - kSoftEdge, 0.f) * unitsPerPixel;
    const Vector2 min = pen + glyph->bottomLeft * unitsPerPixel - Vector2(0, dropped * typesetting.size);
    const Vector2 size = glyph->size * unitsPerPixel;
    // The atlas point is worked out from the untrimmed box, so the cut does not stretch the glyph.
    Add(Box(min + unused, min + size - unused),
        {.color = color, .style = {0.5f - reach * kSlope, kSlope, 0, 0}},
        [&](UiVertex& vertex) { vertex.point = glyph->area.At((vertex.point - min) / size); });
  }
}

}  // namespace

void Paint(const ShownElement& shown, UiAtlases& atlases, UiBatches& batches) {
  const Ref<Graphic> graphic = shown.element.As<Graphic>();
  if (!graphic || graphic->IsBlank()) return;
  Painter painter(shown.appearance, atlases, batches);
  if (const Ref<Text> text = graphic.As<Text>()) return painter.PaintText(*text);
  const Ref<Image> image = graphic.As<Image>();
  if (!image || image->FillAmount() <= 0) return;
  const Ref<Panel> panel = image.As<Panel>();
  panel ? painter.PaintPanel(*panel) : painter.PaintImage(*image);
}

}  // namespace Piecemeal
