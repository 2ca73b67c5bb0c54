/*
 * Turns a two-dimensional stick value into a ground direction and fires it on the signal bus for
 * any subscriber.
 */
#include "arcade_idle/player/movement/player_input.h"

#include "arcade_idle/player/player_signals.h"
#include "engine/core/fields/type.h"
#include "engine/inject/signal_bus.h"
#include "utils/maths/vector_extensions.h"

namespace Piecemeal::ArcadeIdle::Player {

void PlayerInput::Describe(Type<PlayerInput>& type) {
  type.Field("normalizeInput", &PlayerInput::normalizeInput)
      .Inject(&PlayerInput::_signalBus)
      .Operation("ProcessInput", &PlayerInput::ProcessInput);
}

void PlayerInput::ProcessInput(const Vector2& input) {
  const Vector3 direction = Tessavine::Utils::VectorExtensions::XYtoXZ(input);
  // A push of (0.3, 0.4) goes out with length 0.5, or with length 1 when normalising.
  _signalBus->Fire(
      Signals::PlayerSignals::PlayerInputSignal{normalizeInput ? Normalized(direction) : direction});
}

}  // namespace Piecemeal::ArcadeIdle::Player
