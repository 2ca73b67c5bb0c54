#pragma once

#include "arcade_idle/exchange/stations/trigger_base.h"
#include "arcade_idle/exchange/wallet/resource_data.h"

namespace Piecemeal::ArcadeIdle::Player {
class PlayerStorageDynamic;
}

namespace Piecemeal::ArcadeIdle::Trigger {

/// A pick-up placed in a level, as saved.
struct PickUpEntity {
  static void Describe(Type<PickUpEntity>& type);

  bool operator==(const PickUpEntity&) const = default;

  bool collected = false;
};

/// One unit lying on the ground. It pays once and is gone.
class CollectResourceTrigger : public TriggerBase {
 public:
  static void Describe(Type<CollectResourceTrigger>& type);

  bool hideColliderOnStart = true;  ///< It cannot be taken until `Activate`.
  Ref<Resource::ResourceData> resource;
  Event<> OnCollect;

  void Activate();
  /// Takes it away unpaid, for one that a record says was collected in an earlier run.
  void Remove();
  void OnPlayerEnter(Ref<Player::PlayerStorage> storage) override;

 private:
  void Start() override;

  Ref<Player::PlayerStorageDynamic> _storageDynamic;
  bool _collected = false;
};

}  // namespace Piecemeal::ArcadeIdle::Trigger
