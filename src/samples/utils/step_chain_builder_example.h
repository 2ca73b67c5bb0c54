#pragma once

#include "engine/scene/component.h"

namespace Piecemeal {
class MeshRenderer;
}

namespace Piecemeal::Tessavine::Utils::Samples {

/// Lowers a cube, recolours it and bounces it, over and over, until any key or button is held.
class StepChainBuilderExample final : public Component {
 public:
  static void Describe(Type<StepChainBuilderExample>& type);

 private:
  void Start() override;
  void Recolour();

  Ref<Transform> _cube;
  Ref<MeshRenderer> _rend;
};

}  // namespace Piecemeal::Tessavine::Utils::Samples
