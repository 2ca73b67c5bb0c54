#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::Zuvel::Runner {

/// Fires `StartRunSignal` at the scene's first press.
class Debug_StartRun : public Component {
 public:
  static void Describe(Type<Debug_StartRun>& type);

 private:
  void Update() override;

  std::shared_ptr<SignalBus> _signalBus;
  bool _started = false;
};

}  // namespace Piecemeal::Zuvel::Runner
