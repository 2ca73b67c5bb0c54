#pragma once

#include "engine/reactive/observable_value.h"
#include "engine/scene/component.h"

namespace Piecemeal {
class Collider;
}

namespace Piecemeal::ArcadeIdle::Player {
class IPlayerMover;
class PlayerStorage;
}  // namespace Piecemeal::ArcadeIdle::Player

namespace Piecemeal::ArcadeIdle::Trigger {

/// A station: a place that answers the player. Its object carries a trigger collider and the tag "Trigger".
///
/// The player's sensor calls `OnPlayerEnter` on contact and again at every physics step while
/// `PlayerInTrigger` is false, then `OnPlayerExit` on leaving.
class TriggerBase : public Component {
 public:
  static void Describe(Type<TriggerBase>& type);

  bool senseOnStopOnly = true;  ///< The move gate: only a player who stands still counts as inside.
  Event<> onTriggerSatisfied;

  bool PlayerInTrigger() const { return _playerInTrigger.Value(); }
  Observable<bool> PlayerInTriggerAction() const { return _playerInTrigger; }
  Ref<Collider> GetCollider() const { return _collider; }
  bool CanInteractWithTrigger() const;

  virtual void UpdateView() {}
  virtual void OnPlayerEnter(Ref<Player::PlayerStorage> storage);
  virtual void OnPlayerExit(Ref<Player::PlayerStorage> storage);
  virtual void TriggerSatisfied() { onTriggerSatisfied.Fire(); }

 protected:
  Ref<Collider> _collider;

 private:
  Ref<Player::IPlayerMover> _playerMover;
  ObservableValue<bool> _playerInTrigger;
};

}  // namespace Piecemeal::ArcadeIdle::Trigger
