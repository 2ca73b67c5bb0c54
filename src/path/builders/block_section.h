#pragma once

#include "path/nodes/block.h"

namespace Piecemeal::Zuvel::Runner {

/// A block that knows its footprint.
class BlockSection : public PathCreator::Block {
 public:
  static void Describe(Type<BlockSection>& type);

  float lengthX = 0;
  float lengthZ = 0;

  /// Measures the footprint on the first mesh at or below it, by that mesh's own scale.
  void Init();
};

}  // namespace Piecemeal::Zuvel::Runner
