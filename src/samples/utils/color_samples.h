#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Piecemeal {
class MeshRenderer;
}

namespace Piecemeal::Tessavine::Utils::Samples {

/// Flips a coin for one channel of its first renderer every second, and paints its second from HSV.
class ColorSamples final : public Component {
 public:
  static void Describe(Type<ColorSamples>& type);

 private:
  void Validate() override;
  void Start() override;
  void FlipChannel();

  std::vector<Ref<MeshRenderer>> _meshRenderers;
};

}  // namespace Piecemeal::Tessavine::Utils::Samples
