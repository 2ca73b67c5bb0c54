#include "engine/ui/drawing/ui_batches.h"

#include <algorithm>

namespace Piecemeal {

std::vector<UiVertex>& UiBatches::Open(Brush brush, const ScreenRectangle& bounds) {
  Batch& batch = Choose(brush, bounds);
  batch.covered.push_back(bounds);
  return batch.vertices;
}

UiBatches::Batch& UiBatches::Choose(Brush brush, const ScreenRectangle& bounds) {
  Batch* earliest = nullptr;
  for (size_t i = _count; i-- > 0;) {
    Batch& batch = _batches[i];
    if (batch.brush == brush) earliest = &batch;
    if (std::ranges::any_of(batch.covered, [&](const auto& other) { return other.Overlaps(bounds); })) break;
  }
  if (earliest) return *earliest;

  if (_count == _batches.size()) _batches.emplace_back();
  Batch& fresh = _batches[_count++];
  fresh.brush = brush;
  fresh.vertices.clear();
  fresh.covered.clear();
  return fresh;
}

}  // namespace Piecemeal
