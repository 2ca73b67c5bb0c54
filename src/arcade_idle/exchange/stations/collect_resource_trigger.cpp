/*
 * Pays for a pick-up once and destroys it. Payment and unpaid removal both set `_collected`, which
 * shuts out any later enter call.
 */
#include "arcade_idle/exchange/stations/collect_resource_trigger.h"

#include "arcade_idle/exchange/wallet/player_storage_dynamic.h"
#include "engine/physics/collider.h"

namespace Piecemeal::ArcadeIdle::Trigger {

void PickUpEntity::Describe(Type<PickUpEntity>& type) { type.Field("collected", &PickUpEntity::collected); }

void CollectResourceTrigger::Describe(Type<CollectResourceTrigger>& type) {
  using Self = CollectResourceTrigger;
  type.Base<TriggerBase>()
      .Field("hideColliderOnStart", &Self::hideColliderOnStart)
      .Required("resource", &Self::resource)
      .Field("OnCollect", &Self::OnCollect)
      .Inject(&Self::_storageDynamic)
      .Operation("Activate", &Self::Activate);
}

void CollectResourceTrigger::Start() {
  if (hideColliderOnStart) _collider->SetEnabled(false);
}

void CollectResourceTrigger::Activate() { _collider->SetEnabled(true); }

void CollectResourceTrigger::Remove() {
  // Set before the destruction, so that an enter call in between neither pays nor raises
  // `OnCollect`.
  _collected = true;
  Destroy(object());
}

void CollectResourceTrigger::OnPlayerEnter(Ref<Player::PlayerStorage> storage) {
  TriggerBase::OnPlayerEnter(storage);
  // `exchange` returns the old value: false for the first entry, which pays, and true for later
  // ones, even one caused by a listener below.
  if (std::exchange(_collected, true)) return;
  // The unit goes to the injected storage, not to the one that entered.
  _storageDynamic->GetResourceFromTarget(resource, transform().Position(), 1);
  OnCollect.Fire();
  Destroy(object());
}

}  // namespace Piecemeal::ArcadeIdle::Trigger
