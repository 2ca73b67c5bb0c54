/*
 * Plays a particle system on the level-complete signal, or when its registered operation is
 * called.
 */
#include "runner/flow/confetti_manager.h"

#include "engine/core/fields/type.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/inject/signal_bus.h"
#include "shell/flow/game_signals.h"

namespace Piecemeal::Project::Scripts::Managers {

void ConfettiManager::Describe(Type<ConfettiManager>& type) {
  type.Required("confetti", &ConfettiManager::confetti)
      .Inject(&ConfettiManager::_signalBus)
      .Operation("PlayConfetti", &ConfettiManager::PlayConfetti);
}

void ConfettiManager::OnEnabled() {
  // LevelManagerSmall answers the first win signal by firing another, so with it in the scene one
  // win calls this twice.
  _signalBus->Subscribe<Zuvel::GameSignals::LevelCompleteSignal>(WhileEnabled(), [this] { PlayConfetti(); });
}

void ConfettiManager::PlayConfetti() { confetti->Play(); }

}  // namespace Piecemeal::Project::Scripts::Managers
