#pragma once

#include "arcade_idle/exchange/stations/trigger_base.h"
#include "arcade_idle/exchange/wallet/resource_data.h"

namespace Piecemeal::ArcadeIdle::Player {
class PlayerStorageDynamic;
}

namespace Piecemeal::ArcadeIdle::Trigger {

/// One unit lying on the ground. It pays once and is gone.
class CollectResourceTrigger : public TriggerBase {
 public:
  static void Describe(Type<CollectResourceTrigger>& type);

  bool hideColliderOnStart = true;  ///< It cannot be taken until `Activate`.
  Ref<Resource::ResourceData> resource;
  Event<> OnCollect;

  void Activate();
  void OnPlayerEnter(Ref<Player::PlayerStorage> storage) override;

 private:
  void Start() override;

  Ref<Player::PlayerStorageDynamic> _storageDynamic;
  bool _collected = false;
};

}  // namespace Piecemeal::ArcadeIdle::Trigger
