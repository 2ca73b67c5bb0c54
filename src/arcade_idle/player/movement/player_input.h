#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Piecemeal {
class SignalBus;
}

namespace Piecemeal::ArcadeIdle::Player {

/// Publishes the joystick's value, which the scene wires to it, as a direction on the ground.
class PlayerInput : public Component {
 public:
  static void Describe(Type<PlayerInput>& type);

  bool normalizeInput = false;  ///< Any deflection then walks at full speed.

  void ProcessInput(const Vector2& input);

 private:
  std::shared_ptr<SignalBus> _signalBus;
};

}  // namespace Piecemeal::ArcadeIdle::Player
