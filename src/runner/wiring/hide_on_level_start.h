#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {

class SignalBus;

namespace Zuvel::Runner {

/// Deactivates its object when the level starts.
class HideOnLevelStart : public Component {
 public:
  static void Describe(Type<HideOnLevelStart>& type);

 private:
  void OnEnabled() override;

  std::shared_ptr<SignalBus> _signalBus;
};

}  // namespace Zuvel::Runner

}  // namespace Piecemeal
