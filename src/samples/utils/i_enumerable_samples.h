#pragma once

#include "engine/scene/component.h"

namespace Piecemeal::Tessavine::Utils::Samples {

/// Logs what the sequence functions make of a short list. The sequences are lazy, so every line shuffles
/// anew, and a neighbour of 12 may turn out not to exist, which logs an error.
class IEnumerableSamples final : public Component {
 private:
  void Start() override;
};

}  // namespace Piecemeal::Tessavine::Utils::Samples
