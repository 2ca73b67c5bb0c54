/*
 * Keeps whether the player counts as inside a station, behind a gate that can demand standing
 * still.
 */
#include "arcade_idle/exchange/stations/trigger_base.h"

#include "arcade_idle/player/i_player_mover.h"
#include "engine/core/fields/type.h"

namespace Piecemeal::ArcadeIdle::Trigger {

void TriggerBase::Describe(Type<TriggerBase>& type) {
  type.Field("senseOnStopOnly", &TriggerBase::senseOnStopOnly)
      .Field("onTriggerSatisfied", &TriggerBase::onTriggerSatisfied)
      .Inject(&TriggerBase::_collider)
      .Inject(&TriggerBase::_playerMover);
}

bool TriggerBase::CanInteractWithTrigger() const {
  return !senseOnStopOnly || !_playerMover->IsPlayerMoving();
}

void TriggerBase::OnPlayerEnter(Ref<Player::PlayerStorage>) {
  // When the gate refuses, the value stays false, and that makes the sensor try again at the next
  // physics step.
  if (CanInteractWithTrigger()) _playerInTrigger.SetValue(true);
}

void TriggerBase::OnPlayerExit(Ref<Player::PlayerStorage>) { _playerInTrigger.SetValue(false); }

}  // namespace Piecemeal::ArcadeIdle::Trigger
