#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/meshes/mesh.h"

namespace Piecemeal {

/// What the shaders of meshes are told about one solid.
struct SolidInstance {
  using Bytes = std::array<uint8_t, 4>;

  std::array<Vector4, 3> axes;  ///< With the roundness as w.
  Vector4 origin;               ///< With the outline's width as w.
  Bytes color;
  Bytes highlight;
  Bytes shade;
  Bytes outlineColor;
  float order;  ///< The lowest is drawn first.
};

/// A frame's solids, gathered into few draw calls.
class SolidBatches {
 public:
  /// `Sunken` ground lies below the level. Kept apart, it is drawn after the ground that hides most of it.
  enum class Layer { Standing, Ground, Sunken, Translucent };

  /// Its pointers are good for the frame.
  struct Key {
    Mesh* mesh;
    const Material* material;
    const Sprite* texture;
    Fineness fineness;
    Layer layer;
    bool outlined;

    bool operator==(const Key&) const = default;
  };

  struct Batch {
    /// Of one instance. Only while drawing.
    size_t IndexCount() const;

    Key key;
    std::vector<SolidInstance> instances;
  };

  /// Keeps the memory for the next frame.
  void Clear();
  void Add(const Key& key, const SolidInstance& instance);
  /// Merges the batches that are not worth a draw call each, and puts all in order. Only while drawing.
  void Finish();

  std::span<Batch* const> InOrder() const { return _ordered; }

 private:
  /// Moves batches into others that can stand in for them, where that adds few enough triangles.
  void Merge(size_t mostTriangles, bool mayRefine);

  /// Those beyond the count are kept for their memory.
  std::vector<Batch> _batches;
  size_t _count = 0;
  size_t _lastUsed = 0;
  std::vector<Batch*> _ordered;
};

}  // namespace Piecemeal
