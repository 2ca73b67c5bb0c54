/*
 * Sorts quads into batches by brush without changing what lies on top of what. Open() asks
 * Choose() for a batch, then records the bounds there, which later calls test for overlap. Batches
 * beyond _count are spare ones from earlier frames.
 */
#include "engine/ui/drawing/ui_batches.h"

#include <algorithm>

namespace Piecemeal {
namespace {

/// In square pixels. A mixed batch reads both atlases at every pixel.
constexpr float kLargestMixedArea = 60'000;
constexpr size_t kBatchesBeforeMixing = 5;

float AreaOf(const ScreenRectangle& bounds) {
  return (bounds.max.x - bounds.min.x) * (bounds.max.y - bounds.min.y);
}

bool ReadsAnAtlas(Brush brush) { return brush != Brush::Flat && brush != Brush::Shape; }

}  // namespace

std::vector<UiVertex>& UiBatches::Open(Brush brush, const ScreenRectangle& bounds) {
  Batch& batch = Choose(brush, bounds);
  batch.covered.push_back(bounds);
  batch.area += AreaOf(bounds);
  return batch.vertices;
}

UiBatches::Batch& UiBatches::Choose(Brush brush, const ScreenRectangle& bounds) {
  Batch* earliest = nullptr;
  Batch* mixable = nullptr;
  // Goes back from the newest batch and stops at the first that overlaps. That one may still be
  // joined, as new quads are drawn after its own, but none before it may.
  for (size_t i = _count; i-- > 0;) {
    Batch& batch = _batches[i];
    if (batch.brush == brush) earliest = &batch;
    if (ReadsAnAtlas(batch.brush) && batch.area + AreaOf(bounds) < kLargestMixedArea) mixable = &batch;
    if (std::ranges::any_of(batch.covered, [&](const auto& other) { return other.Overlaps(bounds); })) break;
  }
  if (earliest) return *earliest;
  if (mixable && _count >= kBatchesBeforeMixing && ReadsAnAtlas(brush)) {
    // Both kinds fit in one batch because a picture's slope of 0 tells it from a glyph.
    mixable->brush = Brush::PictureOrGlyph;
    return *mixable;
  }

  if (_count == _batches.size()) _batches.emplace_back();
  Batch& fresh = _batches[_count++];
  fresh.brush = brush;
  fresh.vertices.clear();
  fresh.covered.clear();
  fresh.area = 0;
  return fresh;
}

}  // namespace Piecemeal
