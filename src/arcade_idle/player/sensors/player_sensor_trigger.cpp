/*
 * Connects the player's trigger contacts to the stations on the touched object. Entering and
 * leaving call each station with the player's storage and then raise the matching event. Contacts
 * that last are used to enter again any station that does not yet count the player as inside.
 */
#include "arcade_idle/player/sensors/player_sensor_trigger.h"

#include "arcade_idle/exchange/stations/trigger_base.h"
#include "arcade_idle/exchange/wallet/player_storage.h"
#include "engine/core/cast.h"
#include "engine/physics/collider.h"

namespace Piecemeal::ArcadeIdle::Player {
namespace {

using Trigger::TriggerBase;

template <class Action>
void ForEachStation(const Collider& collider, Action action) {
  if (!collider.object().HasTag("Trigger")) return;
  // By index: a station may add or destroy components of its object.
  const auto& components = collider.object().Components();
  for (size_t i = 0; i < components.size(); ++i) {
    // An object may carry several stations; each is called in component order, and other
    // components are skipped.
    if (auto* station = CastTo<TriggerBase>(components[i].get())) action(*station);
  }
}

}  // namespace

void PlayerSensorTrigger::Describe(Type<PlayerSensorTrigger>& type) {
  type.Field("OnPlayerEnter", &PlayerSensorTrigger::OnPlayerEnter)
      .Field("OnPlayerExit", &PlayerSensorTrigger::OnPlayerExit)
      .Inject(&PlayerSensorTrigger::_playerStorage);
}

void PlayerSensorTrigger::OnTriggerEntered(Collider& other) {
  ForEachStation(other, [this](TriggerBase& station) { Enter(station); });
}

void PlayerSensorTrigger::OnTriggerStayed(Collider& other) {
  ForEachStation(other, [this](TriggerBase& station) {
    // A station that did not take the player on entry is tried at each further contact until it
    // reports him inside; without this check it would be entered over and over.
    if (!station.PlayerInTrigger()) Enter(station);
  });
}

void PlayerSensorTrigger::OnTriggerExited(Collider& other) {
  ForEachStation(other, [this](TriggerBase& station) {
    // Called whether or not the station had counted the player as inside.
    station.OnPlayerExit(_playerStorage);
    OnPlayerExit.Fire(station);
  });
}

void PlayerSensorTrigger::Enter(TriggerBase& station) {
  // The station goes first, so listeners find it already updated.
  station.OnPlayerEnter(_playerStorage);
  OnPlayerEnter.Fire(station);
}

}  // namespace Piecemeal::ArcadeIdle::Player
