/*
 * Fresh throws and the repeat of an earlier run's leftovers both go through `Spit`, which caps the
 * pile and hands each new pick-up to the `PickUpThrower` base, while `MarkGiven` decides in
 * `Throw` and `SetEntity` whether `onGiven` fires.
 */
#include "arcade_idle/wiring/giveaway.h"

#include <algorithm>

#include "arcade_idle/exchange/flights/collectible_spreader.h"
#include "arcade_idle/exchange/stations/collect_resource_trigger.h"
#include "arcade_idle/exchange/wallet/resource_data.h"
#include "engine/scene/scene_object.h"

namespace Piecemeal::ArcadeIdle::Wiring {

void Giveaway::Describe(Type<Giveaway>& type) {
  type.Required("spreader", &Giveaway::spreader)
      .Required("resource", &Giveaway::resource)
      .Field("amount", &Giveaway::amount)
      .Field("mostLying", &Giveaway::mostLying, 1, kMostThrownAgain)
      .Field("once", &Giveaway::once)
      .Field("onGiven", &Giveaway::onGiven)
      .Operation("Throw", &Giveaway::Throw);
}

void Giveaway::Validate() {
  if (!spreader) spreader = object().GetComponent<Helper::CollectibleSpreader>();
}

void Giveaway::Throw() {
  if (once && Given()) return;
  // Marked after the `once` test, which would otherwise see this very throw and refuse it.
  const bool isFirst = MarkGiven();
  Spit(amount);
  OnSave.Fire();
  if (isFirst) onGiven.Fire();
}

void Giveaway::SetEntity(const Generic::GiveawayEntity& entity) {
  if (entity.given && MarkGiven()) onGiven.Fire();
  PickUpThrower::SetEntity(entity);
}

void Giveaway::Spit(int count) {
  // With `mostLying` at 20 and 18 children under the spreader's parent, a throw of 5 is cut to 2.
  const int room = mostLying - spreader->parent->ChildCount();
  for (const Ref<Trigger::CollectResourceTrigger>& pickUp :
       spreader->SpitOutCollectible(std::min(count, room), transform().Position(), resource)) {
    Keep(*this, pickUp);
  }
}

}  // namespace Piecemeal::ArcadeIdle::Wiring
