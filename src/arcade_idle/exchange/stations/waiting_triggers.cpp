/*
 * Satisfies stations by time spent inside. The timed station adds up time in `Update` and keeps
 * its count between visits, while the delayed trigger runs a per-frame timer from entry and drops
 * it on exit. The shop trigger builds on the latter, and ties a view to its satisfaction and to
 * the player's leaving.
 */
#include "arcade_idle/exchange/stations/waiting_triggers.h"

#include "engine/core/fields/type.h"
#include "engine/scene/timers.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"

namespace Piecemeal::ArcadeIdle::Trigger {

using Player::PlayerStorage;

void ResourceTriggerTimed::Describe(Type<ResourceTriggerTimed>& type) {
  type.Base<ResourceTriggerBase>()
      .Field("timeToFinish", &ResourceTriggerTimed::timeToFinish)
      .Required("progressImg", &ResourceTriggerTimed::progressImg);
}

void ResourceTriggerTimed::Init() {
  ResourceTriggerBase::Init();
  progressImg->SetFillAmount(_progress);
}

void ResourceTriggerTimed::Update() {
  if (!PlayerInTrigger()) return;
  _currentTime += Time::Delta();
  _progress = _currentTime / timeToFinish;
  progressImg->SetFillAmount(_progress);
  // The count must pass the full time, not just reach it, and the excess is dropped: at 1.02 it
  // restarts from 0.
  if (_progress > 1) {
    onTriggerSatisfied.Fire();
    _currentTime = 0;
    _progress = 0;
  }
}

void TriggerBaseDelayed::Describe(Type<TriggerBaseDelayed>& type) {
  type.Base<TriggerBase>()
      .Field("delay", &TriggerBaseDelayed::delay)
      .Field("fillPanel", &TriggerBaseDelayed::fillPanel)
      .Required("filler", &TriggerBaseDelayed::filler)
      .Operation("SetDelay", &TriggerBaseDelayed::SetDelay);
}

void TriggerBaseDelayed::ResetTrigger() {
  // Clearing this allows the next entry to start a new fill.
  _inTrigger = false;
  _timerDisposable.Dispose();
  _currentTime = 0;
  ShowPanel(false);
}

void TriggerBaseDelayed::OnPlayerEnter(Ref<PlayerStorage> storage) {
  // `_inTrigger` stays set after firing, so another entry call cannot start a second fill until
  // the trigger is reset.
  if (_inTrigger || !CanInteractWithTrigger()) return;
  TriggerBase::OnPlayerEnter(storage);
  _inTrigger = true;
  ShowPanel(true);
  _timerDisposable.Dispose();
  _timerDisposable = Timers::EveryFrame(this, [this] { Fill(); });
}

void TriggerBaseDelayed::OnPlayerExit(Ref<PlayerStorage> storage) {
  TriggerBase::OnPlayerExit(storage);
  ResetTrigger();
}

void TriggerBaseDelayed::Fill() {
  // The full filler is drawn for a frame before the trigger fires. With a delay of 1 and frames of
  // 0.4 s, the time goes 0.4, 0.8, 1.2, and the fourth call fires. A delay of 0 fires on the first
  // call and skips the division.
  if (_currentTime < delay) {
    _currentTime += Time::Delta();
    filler->SetFillAmount(_currentTime / delay);
    return;
  }
  // Stopped before firing, or each later frame would satisfy the trigger again.
  _timerDisposable.Dispose();
  ShowPanel(false);
  TriggerSatisfied();
}

void TriggerBaseDelayed::ShowPanel(bool shown) const {
  if (fillPanel) fillPanel->alpha = shown ? 1 : 0;
}

void ShopOpenTrigger::Describe(Type<ShopOpenTrigger>& type) {
  type.Base<TriggerBaseDelayed>()
      .Required("shopView", &ShopOpenTrigger::shopView)
      .Operation("OpenShopSignal", &ShopOpenTrigger::OpenShopSignal)
      .Operation("CloseShopSignal", &ShopOpenTrigger::CloseShopSignal);
}

void ShopOpenTrigger::OnEnabled() {
  // The listener is bound to the enabled period, so it is added anew each time.
  onTriggerSatisfied.Add(WhileEnabled(), [this] { OpenShopSignal(); });
}

void ShopOpenTrigger::OpenShopSignal() { shopView->Show(); }
void ShopOpenTrigger::CloseShopSignal() { shopView->Hide(); }

void ShopOpenTrigger::OnPlayerExit(Ref<PlayerStorage> storage) {
  TriggerBaseDelayed::OnPlayerExit(storage);
  // Runs on every exit, also when the visit was too short to open the shop.
  CloseShopSignal();
}

}  // namespace Piecemeal::ArcadeIdle::Trigger
