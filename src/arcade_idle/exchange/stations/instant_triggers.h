#pragma once

#include "arcade_idle/exchange/stations/resource_trigger_base.h"

// Stations that act on every enter call: with the move gate on, at each physics step of a walking player.
namespace Piecemeal::ArcadeIdle::Trigger {

/// Is satisfied on entry.
class TriggerInstantSatisfy : public TriggerBase {
 public:
  void OnPlayerEnter(Ref<Player::PlayerStorage> storage) override;
};

/// The same, where a resource station is called for.
class ResourceTriggerInstant : public ResourceTriggerBase {
 public:
  void OnPlayerEnter(Ref<Player::PlayerStorage> storage) override;
};

/// Gives one unit worth `value` on entry.
class ResourceTriggerSource : public TriggerBase {
 public:
  static void Describe(Type<ResourceTriggerSource>& type);

  int value = 0;
  Ref<Resource::ResourceData> resource;

  void OnPlayerEnter(Ref<Player::PlayerStorage> storage) override;
};

}  // namespace Piecemeal::ArcadeIdle::Trigger
