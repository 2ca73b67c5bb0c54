/*
 * Switches a particle trail on and off from the player's input signals. The trail in use starts
 * out as the walking one and can be swapped at any time; input then acts on the new one.
 */
#include "arcade_idle/player/movement/player_effects.h"

#include "engine/core/fields/type.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/inject/signal_bus.h"

namespace Piecemeal::ArcadeIdle::Player {

using Signals::PlayerSignals;

void PlayerEffects::Describe(Type<PlayerEffects>& type) {
  type.Required("walkTrail", &PlayerEffects::walkTrail)
      .Inject(&PlayerEffects::_signalBus)
      .Operation("SetTrail", &PlayerEffects::SetTrail)
      .Operation("SetDefaultTrail", &PlayerEffects::SetDefaultTrail);
}

void PlayerEffects::OnEnabled() {
  _signalBus->Subscribe<PlayerSignals::PlayerInputSignal>(
      WhileEnabled(), [this](const PlayerSignals::PlayerInputSignal& signal) { OnPlayerInput(signal); });
}

void PlayerEffects::Start() {
  _trail = walkTrail;
  _trail->Stop();
}

void PlayerEffects::OnPlayerInput(const PlayerSignals::PlayerInputSignal& signal) {
  // There is no trail before Start has run or after an empty one was set.
  if (!_trail) return;
  const bool walking = SquaredLength(signal.moveDirection) != 0;
  // Checking the state first keeps repeated signals from restarting a trail that already plays.
  if (walking && _trail->IsStopped()) _trail->Play();
  if (!walking && _trail->IsPlaying()) _trail->Stop();
}

void PlayerEffects::SetTrail(Ref<ParticleSystem> trail) {
  // Later input reaches only the new trail, so the old one must be stopped here.
  if (_trail) _trail->Stop();
  _trail = trail;
}

}  // namespace Piecemeal::ArcadeIdle::Player
