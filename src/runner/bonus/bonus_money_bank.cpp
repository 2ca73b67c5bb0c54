/*
 * Waits for the bonus-complete signal, then turns a door to its open rotation and raises an event.
 */
#include "runner/bonus/bonus_money_bank.h"

#include "engine/inject/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "runner/flow/runner_signals.h"

namespace Piecemeal::Drennix::Global {

void BonusMoneyBank::Describe(Type<BonusMoneyBank>& type) {
  type.Required("door", &BonusMoneyBank::door)
      .Field("openRotation", &BonusMoneyBank::openRotation)
      .Field("onOpen", &BonusMoneyBank::onOpen)
      .Inject(&BonusMoneyBank::_signalBus);
}

void BonusMoneyBank::Start() {
  _signalBus->Subscribe<Zuvel::Runner::RunnerSignals::BonusCompleteSignal>(this, [this] { OpenChest(); });
}

// The event goes out as the quarter-second turn begins, so effects play along with the door
// instead of after it.
void BonusMoneyBank::OpenChest() {
  constexpr float kOpenSeconds = 0.25f;
  Tweens::Rotate(door, openRotation, kOpenSeconds);
  onOpen.Fire();
}

}  // namespace Piecemeal::Drennix::Global
