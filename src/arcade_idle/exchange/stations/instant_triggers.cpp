/*
 * Stations that do their work within the enter call: two report satisfaction, the third gives
 * goods.
 */
#include "arcade_idle/exchange/stations/instant_triggers.h"

#include "arcade_idle/exchange/wallet/player_storage_dynamic.h"

namespace Piecemeal::ArcadeIdle::Trigger {

void TriggerInstantSatisfy::OnPlayerEnter(Ref<Player::PlayerStorage> storage) {
  TriggerBase::OnPlayerEnter(storage);
  TriggerSatisfied();
}

void ResourceTriggerInstant::OnPlayerEnter(Ref<Player::PlayerStorage> storage) {
  ResourceTriggerBase::OnPlayerEnter(storage);
  // Raises the event directly, so the required amount plays no part here.
  onTriggerSatisfied.Fire();
}

void ResourceTriggerSource::Describe(Type<ResourceTriggerSource>& type) {
  type.Base<TriggerBase>()
      .Field("value", &ResourceTriggerSource::value)
      .Required("resource", &ResourceTriggerSource::resource);
}

void ResourceTriggerSource::OnPlayerEnter(Ref<Player::PlayerStorage> storage) {
  TriggerBase::OnPlayerEnter(storage);
  // The cast is empty for a storage of another type, which then receives nothing.
  if (const auto dynamic = storage.As<Player::PlayerStorageDynamic>()) {
    dynamic->GetResourceFromTarget(resource, transform().Position(), static_cast<float>(value));
  }
}

}  // namespace Piecemeal::ArcadeIdle::Trigger
