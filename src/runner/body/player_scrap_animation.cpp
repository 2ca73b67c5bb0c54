/*
 * Ties the bonus signal to the roll clip, which it plays through the animation runner's action
 * layer while this component is enabled.
 */
#include "runner/body/player_scrap_animation.h"

#include "engine/core/fields/type.h"
#include "engine/inject/signal_bus.h"
#include "runner/body/player_animation_runner.h"
#include "runner/flow/runner_signals.h"
#include "runner/gear/armor_controller.h"

namespace Piecemeal::Drennix::Player {

void PlayerScrapAnimation::Describe(Type<PlayerScrapAnimation>& type) {
  type.Required("playerAnimation", &PlayerScrapAnimation::playerAnimation)
      .Field("stumbleClip", &PlayerScrapAnimation::stumbleClip)
      .Field("rollClip", &PlayerScrapAnimation::rollClip)
      .Inject(&PlayerScrapAnimation::_armorController)
      .Inject(&PlayerScrapAnimation::_signalBus);
}

// The roll is played with `loop` set, so `PlayAction` does not fade the action layer out when the
// clip ends.
void PlayerScrapAnimation::OnEnabled() {
  _armorController->OnArmorLose.Add(WhileEnabled(), [this] { OnArmorLose(); });
  _signalBus->Subscribe<Zuvel::Runner::RunnerSignals::BonusReachedSignal>(
      WhileEnabled(), [this] { playerAnimation->PlayAction(rollClip, true); });
}

}  // namespace Piecemeal::Drennix::Player
