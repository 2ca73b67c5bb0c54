/*
 * Switches the children on from the first up to a number worked out from the wallet, again at each
 * wallet update.
 */
#include "arcade_idle/wiring/held_heap.h"

#include "arcade_idle/exchange/wallet/resource_storage_base.h"

namespace Piecemeal::ArcadeIdle::Wiring {

void HeldHeap::Describe(Type<HeldHeap>& type) {
  type.Required("resource", &HeldHeap::resource)
      .Field("unitsEach", &HeldHeap::unitsEach)
      .Inject(&HeldHeap::_wallet);
}

void HeldHeap::OnEnabled() {
  _wallet->OnResourceUpdated.Add(WhileEnabled(), [this] { Match(); });
  // The event tells only of later changes, so the present amount is matched here.
  Match();
}

void HeldHeap::Match() const {
  // Rounded up, so a remainder still shows: with `unitsEach` 5, 11 units show 3 children and 1
  // unit shows 1.
  const int shown = CeilToInt(_wallet->Resources().AmountOf(resource) / unitsEach);
  for (int i = 0; i < transform().ChildCount(); ++i) transform().Child(i).object().SetActive(i < shown);
}

}  // namespace Piecemeal::ArcadeIdle::Wiring
