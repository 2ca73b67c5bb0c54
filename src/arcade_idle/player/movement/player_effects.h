#pragma once

#include <memory>

#include "arcade_idle/player/player_signals.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class ParticleSystem;
class SignalBus;
}  // namespace Piecemeal

namespace Piecemeal::ArcadeIdle::Player {

/// Leaves a trail of particles while the joystick is held.
class PlayerEffects : public Component {
 public:
  static void Describe(Type<PlayerEffects>& type);

  Ref<ParticleSystem> walkTrail;

  void OnPlayerInput(const Signals::PlayerSignals::PlayerInputSignal& signal);
  /// The new trail starts at the next input.
  void SetTrail(Ref<ParticleSystem> trail);
  void SetDefaultTrail() { SetTrail(walkTrail); }

 private:
  void OnEnabled() override;
  void Start() override;

  std::shared_ptr<SignalBus> _signalBus;
  Ref<ParticleSystem> _trail;
};

}  // namespace Piecemeal::ArcadeIdle::Player
