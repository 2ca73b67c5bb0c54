#include "engine/graphics/drawing/solid_batches.h"

#include <algorithm>

namespace Piecemeal {
namespace {

/// A software renderer spends as long on a draw call as on this many triangles.
constexpr size_t kDrawCallInTriangles = 300;
/// Beyond this many batches, merging may cost more triangles than it saves.
constexpr size_t kMostBatches = 34;
constexpr size_t kDearestMerge = 16 * kDrawCallInTriangles;

/// Whether solids of the key `guest` look no worse in a batch of the key `host`.
bool CanHost(const SolidBatches::Key& host, const SolidBatches::Key& guest, bool mayRefine) {
  return host.layer == guest.layer && host.texture == guest.texture && host.outlined >= guest.outlined &&
         (mayRefine ? host.fineness >= guest.fineness : host.fineness == guest.fineness) &&
         host.mesh->HasTrianglesOf(*guest.mesh) && host.material->SharesDrawCallWith(*guest.material);
}

/// What it costs to draw the solids of `guest` with the triangles of `host`.
size_t MoreTriangles(const SolidBatches::Batch& host, const SolidBatches::Batch& guest) {
  const size_t more = host.IndexCount() - std::min(host.IndexCount(), guest.IndexCount());
  return more / 3 * guest.instances.size();
}

}  // namespace

size_t SolidBatches::Batch::IndexCount() const {
  const Mesh::Buffers& buffers = key.mesh->GetBuffers(key.fineness);
  return key.outlined ? buffers.outlinedIndices : buffers.surfaceIndices;
}

void SolidBatches::Clear() {
  _count = 0;
  _ordered.clear();
}

void SolidBatches::Add(const Key& key, const SolidInstance& instance) {
  if (_lastUsed >= _count || _batches[_lastUsed].key != key) {
    const std::span open = std::span(_batches).first(_count);
    _lastUsed = static_cast<size_t>(std::ranges::find(open, key, &Batch::key) - open.begin());
  }
  if (_lastUsed == _count) {
    if (_count++ == _batches.size()) _batches.emplace_back();
    _batches[_lastUsed].key = key;
    _batches[_lastUsed].instances.clear();
  }
  _batches[_lastUsed].instances.push_back(instance);
}

void SolidBatches::Finish() {
  for (Batch& batch : std::span(_batches).first(_count)) _ordered.push_back(&batch);
  // Refining is the last resort, because it makes a solid's shape depend on what else is in view.
  Merge(kDrawCallInTriangles, false);
  for (size_t price = kDrawCallInTriangles; _ordered.size() > kMostBatches && price <= kDearestMerge;
       price *= 2) {
    Merge(price, true);
  }
  for (Batch* batch : _ordered) std::ranges::sort(batch->instances, {}, &SolidInstance::order);
  std::ranges::sort(_ordered, {}, [](const Batch* batch) { return batch->instances.front().order; });
}

void SolidBatches::Merge(size_t mostTriangles, bool mayRefine) {
  for (Batch*& guest : _ordered) {
    const auto host = std::ranges::find_if(_ordered, [&](const Batch* other) {
      return other && other != guest && CanHost(other->key, guest->key, mayRefine) &&
             MoreTriangles(*other, *guest) <= mostTriangles;
    });
    if (host == _ordered.end()) continue;
    std::ranges::copy(guest->instances, std::back_inserter((*host)->instances));
    guest = nullptr;
  }
  std::erase(_ordered, nullptr);
}

}  // namespace Piecemeal
