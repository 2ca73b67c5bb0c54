#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "utils/sequences/sequence.h"

namespace Piecemeal::Tessavine::Utils::Samples {

/// Logs some edits of vectors, then keeps drawing a grid about the origin with debug lines.
class VectorSamples final : public Component {
 public:
  static void Describe(Type<VectorSamples>& type);

  int gridX = 0;
  int gridY = 0;

 private:
  void Start() override;
  static void LogEdits();
  static void Draw(const Sequence<Vector2>& grid);
};

}  // namespace Piecemeal::Tessavine::Utils::Samples
