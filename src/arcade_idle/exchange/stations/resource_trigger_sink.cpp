/*
 * Runs a station that draws units from the wallet while the player stands in it. Entering starts a
 * serial send and focuses the view, each receipt refreshes the view, and satisfaction or leaving
 * stops further departures. The three flags decide whether a satisfied station refills, stops the
 * send or disappears.
 */
#include "arcade_idle/exchange/stations/resource_trigger_sink.h"

#include "arcade_idle/exchange/stations/resource_trigger_views.h"
#include "arcade_idle/exchange/wallet/player_storage_dynamic.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace Piecemeal::ArcadeIdle::Trigger {

using Player::PlayerStorage;
using Player::PlayerStorageDynamic;

void ResourceTriggerSink::Describe(Type<ResourceTriggerSink>& type) {
  using Self = ResourceTriggerSink;
  type.Base<ResourceTriggerBase>()
      .Field("hideAfterSatisfy", &Self::hideAfterSatisfy)
      .Field("resetTrigger", &Self::resetTrigger)
      .Field("stopSinkAfterSatisfied", &Self::stopSinkAfterSatisfied)
      .Field("visual", &Self::visual)
      .Field("OnViewUpdate", &Self::OnViewUpdate)
      .Inject(&Self::_view)
      .Operation("Show", &Self::Show)
      .Operation("Hide", &Self::Hide);
}

void ResourceTriggerSink::UpdateView() {
  OnViewUpdate.Fire();
  _view->UpdateView(requiredResource, CurrentRequiredAmount(), requiredAmount);
  if (hideAfterSatisfy && IsSatisfied()) _view->Hide();
  // Before `Show` the model is left as it is, so a hidden station does not reappear because it is
  // still unpaid.
  if (_show) visual->SetActive(!IsSatisfied());
}

void ResourceTriggerSink::OnPlayerEnter(Ref<PlayerStorage> storage) {
  // A refused entry leaves `PlayerInTrigger` false, so the sensor calls again until the player
  // stands still.
  if (!CanInteractWithTrigger()) return;
  ResourceTriggerBase::OnPlayerEnter(storage);
  const Ref<PlayerStorageDynamic> dynamic = storage.As<PlayerStorageDynamic>();
  if (!dynamic) return;
  dynamic->SendResourceToTargetSerially(this);
  _playerStorageDynamic = dynamic;
  _view->Focus();
}

void ResourceTriggerSink::OnPlayerExit(Ref<PlayerStorage> storage) {
  ResourceTriggerBase::OnPlayerExit(storage);
  const Ref<PlayerStorageDynamic> dynamic = storage.As<PlayerStorageDynamic>();
  if (!dynamic) return;
  // Only units that have not left are cancelled; those in the air still land and count.
  dynamic->StopResourceToTargetSerially(this);
  _view->Unfocus();
}

void ResourceTriggerSink::TriggerSatisfied() {
  ResourceTriggerBase::TriggerSatisfied();
  Log::Info("Trigger Satisfied");
  _view->Unfocus();
  // Listeners have already run at this point, so they saw the paid state and not the refilled one.
  if (resetTrigger) SetCurrentRequiredAmount(requiredAmount);
  // The storage is null if the station is satisfied before any player's entry was accepted.
  if (stopSinkAfterSatisfied && _playerStorageDynamic)
    _playerStorageDynamic->StopResourceToTargetSerially(this);
  if (hideAfterSatisfy) {
    _view->Hide();
    _collider->SetEnabled(false);
  }
}

void ResourceTriggerSink::Init() {
  ResourceTriggerBase::Init();
  UpdateView();
}

void ResourceTriggerSink::PostReceiveResource(Ref<Resource::ResourceData> resource, float amount) {
  ResourceTriggerBase::PostReceiveResource(resource, amount);
  UpdateView();
}

void ResourceTriggerSink::SetShown(bool shown) {
  // Set before `UpdateView`, which reads it: when showing, a paid station's model goes off again;
  // when hiding, the model stays off.
  _show = shown;
  _collider->SetEnabled(shown);
  visual->SetActive(shown);
  UpdateView();
}

}  // namespace Piecemeal::ArcadeIdle::Trigger
