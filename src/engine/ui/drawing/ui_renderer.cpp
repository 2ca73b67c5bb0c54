/*
 * Draws the interface in two passes, graphics that are depth tested at the world hook and the rest
 * at the screen hook. A pass gathers quads from the shown elements into batches, adding to the
 * atlases on the way, and submits them in order, since later batches may lie on earlier ones. Both
 * passes share the atlases and the batches, so one must be done with them before the other begins.
 */
#include "engine/ui/drawing/ui_renderer.h"

#include "engine/graphics/draw_hooks.h"
#include "engine/graphics/shader.h"
#include "engine/scene/assets.h"
#include "engine/ui/drawing/ui_painter.h"
#include "engine/ui/font.h"
#include "engine/ui/system/ui_system.h"

namespace Piecemeal {
namespace {

// A multiple of 4, so that no quad is split between draws, and small enough for 16-bit indices:
// the last is 8191.
constexpr size_t kMostVerticesADraw = 8192;
constexpr int kGlyphUnit = 1;
constexpr uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
/// In the order of `Brush`.
constexpr std::string_view kDefines[] = {"", "#define SHAPE\n", "#define PICTURE\n", "#define GLYPH\n",
                                         "#define PICTURE\n#define GLYPH\n"};

std::vector<uint16_t> IndicesOfQuads() {
  std::vector<uint16_t> indices;
  for (size_t first = 0; first < kMostVerticesADraw; first += 4) {
    for (const uint16_t corner : kQuadIndices) indices.push_back(static_cast<uint16_t>(first + corner));
  }
  return indices;
}

}  // namespace

UiRenderer::UiRenderer() {
  DrawHooks::Current().onWorld.Add(_lifetime, [this] { Draw(true); });
  DrawHooks::Current().onScreen.Add(_lifetime, [this] { Draw(false); });
}

void UiRenderer::Draw(bool depthTested) {
  Font::Default()->RenderAhead();
  Gather(depthTested);
  // The areas in the gathered quads mean nothing once the atlases are emptied, so all is gathered
  // again. What does not fit even then is left out of this pass.
  if (_atlases.ClearIfOverflowed()) Gather(depthTested);
  for (const UiBatches::Batch& batch : _batches.All()) Submit(batch);
}

void UiRenderer::Gather(bool depthTested) {
  _batches.Clear();
  for (const ShownElement& shown : PerRun<UiSystem>().Survey()) {
    if (shown.depthTested == depthTested) Paint(shown, _atlases, _batches);
  }
}

void UiRenderer::Submit(const UiBatches::Batch& batch) {
  if (!_shader) _shader = Assets::Load<Shader>("ui");
  Gl::Program* program = _shader->Use(kDefines[static_cast<size_t>(batch.brush)]);
  if (!program) return;
  program->Set("glyphs", kGlyphUnit);
  _atlases.glyphs.Bind(kGlyphUnit);
  _atlases.sprites.Bind(0);
  // Set once for the largest draw; a smaller one uses the beginning of the list.
  if (_geometry.IsEmpty()) _geometry.SetIndices(IndicesOfQuads());

  constexpr Gl::Numbers kFloats = Gl::Numbers::Floats;
  for (std::span<const UiVertex> rest = batch.vertices; !rest.empty();) {
    const size_t count = std::min(rest.size(), kMostVerticesADraw);
    _geometry.SetVertices(rest.first(count), {{4, kFloats, offsetof(UiVertex, clip)},
                                              {2, kFloats, offsetof(UiVertex, point)},
                                              {4, kFloats, offsetof(UiVertex, color)},
                                              {4, kFloats, offsetof(UiVertex, outlineColor)},
                                              {4, kFloats, offsetof(UiVertex, shape)},
                                              {4, kFloats, offsetof(UiVertex, style)}});
    // Two triangles a quad: 8 vertices make 12 indices.
    _geometry.Draw(0, count / 4 * std::size(kQuadIndices));
    rest = rest.subspan(count);
  }
}

}  // namespace Piecemeal
