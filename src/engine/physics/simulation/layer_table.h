#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/config.h"

namespace Piecemeal {

/// The layers that something lies on and those that it touches, as masks.
struct LayerFilter {
  bool Meets(const LayerFilter& other) const { return (touches & other.layers) != 0; }
  LayerFilter With(const LayerFilter& other) const {
    return {layers | other.layers, touches | other.touches};
  }
  bool operator==(const LayerFilter&) const = default;

  uint32_t layers = 0;
  uint32_t touches = 0;
};

/// Which layers touch. A layer that has a list under "layerContacts" in the configuration touches only the
/// layers in it; two layers touch unless either rules the other out.
class LayerTable {
 public:
  /// Raises a `ContentError` for a name that no layer has.
  LayerTable();

  LayerFilter FilterOf(int layer) const {
    return {Layers::Mask(layer), _touches[static_cast<size_t>(layer)]};
  }

 private:
  std::array<uint32_t, Layers::kCount> _touches;
};

}  // namespace Piecemeal
