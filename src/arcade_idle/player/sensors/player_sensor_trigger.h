#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace Piecemeal::ArcadeIdle::Trigger {
class TriggerBase;
}

namespace Piecemeal::ArcadeIdle::Player {

class PlayerStorage;

/// Turns the player's contacts with objects tagged "Trigger" into calls of every station on them.
class PlayerSensorTrigger : public Component, public ContactListener {
 public:
  static void Describe(Type<PlayerSensorTrigger>& type);

  Event<Ref<Trigger::TriggerBase>> OnPlayerEnter;  ///< Also raised for each retry.
  Event<Ref<Trigger::TriggerBase>> OnPlayerExit;

 private:
  void OnTriggerEntered(Collider& other) override;
  void OnTriggerStayed(Collider& other) override;
  void OnTriggerExited(Collider& other) override;
  void Enter(Trigger::TriggerBase& station);

  Ref<PlayerStorage> _playerStorage;
};

}  // namespace Piecemeal::ArcadeIdle::Player
